#include "profileLoader.h"

#include "GCodeFiles.h"
#include "GCodeLineFilter.h"

// The user's G-code from the engine's: engine header lines dropped, markers
// filled, later object groups' first travel split. The destination is
// replaced only when the whole source was read and written.
bool profileLoader::saveGCode(QString outFile, QString gcodeFile, bool bDual)
{
    Q_UNUSED(bDual) // the copy is the same for every printer
    GCodeSource source(gcodeFile);
    GCodeOutput output(outFile);
    const bool sourceOpen = source.open();
    if (!sourceOpen || !output.open()) {
        m_writeFailure = sourceOpen ? WriteFailure{outFile, output.errorString()}
                                    : WriteFailure{gcodeFile, source.errorString()};
        emit progress(100);
        return false;
    }
    const qint64 total = source.size();
    qint64 lastPercent = 0;
    GCodeLineFilter filter(m_sPrintTimeText, m_sFilamentText, true);
    filter.setExtent(GCodeExtent::ofFile(gcodeFile));
    QString line;
    while (source.readLine(&line)) {
        if (!filter.process(&line))
            continue;
        output.writeLine(line);
        // The last line may lack its line end, so the count can pass the size.
        const qint64 percent = total > 0 ? qMin<qint64>(source.charactersRead() * 100 / total, 100) : 100;
        if (percent != lastPercent) {
            emit progress(int(percent));
            lastPercent = percent;
        }
    }
    const bool ok = !source.failed() && output.commit();
    if (!ok)
        m_writeFailure = source.failed() ? WriteFailure{gcodeFile, source.errorString()}
                                         : WriteFailure{outFile, output.errorString()};
    emit progress(100);
    return ok;
}
