#include "profiles/profileLoader.h"

#include "slicing/GCodeFiles.h"
#include "slicing/GCodeLineFilter.h"
#include "slicing/GCodeStream.h"
#include "slicing/launcher/GCodeExtentRecord.h"

namespace {

// The user's file: runs of lines as they were read, copied from the source
// file, the lines the rules changed as ASCII.
class SaveSink : public GCodeStream::Sink
{
public:
    SaveSink(const GCodeSource* source, GCodeOutput* output) : m_pSource(source), m_pOutput(output) {}
    void writeLines(const char* bytes, qint64 length, qint64 sourceOffset) override
    {
        m_pOutput->copyLines(*m_pSource, sourceOffset, bytes, length);
    }
    void writeLine(const QString& line) override { m_pOutput->writeLine(line); }

private:
    const GCodeSource* m_pSource;
    GCodeOutput* m_pOutput;
};

} // namespace

// The user's G-code from the engine's: engine header lines dropped, markers
// filled, later object groups' first travel split. The destination is
// replaced only when the whole source was read and written.
bool profileLoader::saveGCode(QString outFile, QString gcodeFile, bool bDual)
{
    Q_UNUSED(bDual) // the copy is the same for every printer
    m_writeFailure = WriteFailure();
    GCodeSource source(gcodeFile);
    GCodeOutput output(outFile);
    if (!source.open() || !output.open()) {
        m_writeFailure = source.failed() ? WriteFailure{gcodeFile, source.errorString()}
                                         : WriteFailure{outFile, output.errorString()};
        emit progress(100);
        return false;
    }
    const qint64 total = source.size();
    int lastPercent = 0;
    GCodeLineFilter filter(m_sPrintTimeText, m_sFilamentText);
    filter.setMeshNames(m_meshNames);
    filter.setExtent(GCodeExtentRecord::extentOf(gcodeFile));
    SaveSink sink(&source, &output);
    const bool read = GCodeStream(&filter, &sink).copy(&source, [&](qint64 bytes) {
        // A source that grew while it was read can pass its size.
        const int percent = int(qMin<qint64>(bytes * 100 / total, 100));
        if (percent != lastPercent) {
            emit progress(percent);
            lastPercent = percent;
        }
    });
    const bool ok = read && output.commit();
    if (!ok)
        m_writeFailure =
            read ? WriteFailure{outFile, output.errorString()} : WriteFailure{gcodeFile, source.errorString()};
    emit progress(100);
    return ok;
}
