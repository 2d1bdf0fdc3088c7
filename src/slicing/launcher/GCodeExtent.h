#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The space the printed moves of a G-code file take: every G0/G1 that
// extrudes widens it by its start and end point. The engine's head bounds
// (";MINX:" ... ";MAXZ:") are written from it.
class GCodeExtent
{
public:
    // The extent of the file's printed moves; empty when it cannot be read
    // or prints nothing.
    static GCodeExtent ofFile(const QString& path);
    // The same, nothing when a read fails. Large files are read in chunks,
    // one a thread, on up to the given number of threads (0: one a core this
    // process may run on), each chunk at least leastChunk bytes; the result
    // is that of one pass.
    static std::optional<GCodeExtent> read(const QString& path, int threads = 0, qint64 leastChunk = kLeastChunk);
    // This extent, of the file's bytes before from (a line start), taken on
    // over the rest of the file as read() reads it.
    std::optional<GCodeExtent> readOn(const QString& path, qint64 from, int threads = 0,
                                      qint64 leastChunk = kLeastChunk) const;

    // Lines as bytes, each ended by "\n" but the last, which may lack it.
    void addLines(const char* begin, const char* end);
    // A line as bytes, without its "\n".
    void addLine(const char* line, int length);
    bool isEmpty() const { return m_bEmpty; }
    // The printed bounds along axis 0 (X), 1 (Y) or 2 (Z); 0 when empty.
    float lowest(int axis) const { return m_min[axis]; }
    float highest(int axis) const { return m_max[axis]; }
    // For a head bound line: the line with the printed bound, or an empty
    // string when there is none to give. Other lines come back as they are.
    QString boundLine(const QString& line) const;

    bool operator==(const GCodeExtent& other) const;

    // The whole state as bytes, bit for bit, and back; nothing back from
    // bytes that no extent gave.
    QByteArray toBytes() const;
    static std::optional<GCodeExtent> fromBytes(const QByteArray& bytes);

private:
    static constexpr qint64 kLeastChunk = 16 << 20;
    struct Chunk;
    static void readChunk(int fd, Chunk* chunk);
    // An extent whose position and extrusion are not known (NaN).
    static GCodeExtent unknownState();
    bool stateKnown() const;
    // The same position, extrusion and mode, bit for bit.
    bool sameState(const GCodeExtent& other) const;
    // The state without the bounds.
    GCodeExtent stateOnly() const;
    // Takes the bounds and then the state of an extent that began in this
    // one's state; false, with nothing changed, when its bounds begin with
    // NaN, which only one pass can merge.
    bool absorb(const GCodeExtent& later);

    // A line that begins "G0 " or "G1 " and has nothing but spaces between
    // its words, plain decimals after X, Y, Z and E, and maybe a comment.
    // False for any other line, with nothing changed; otherwise lineEnd
    // receives its end.
    bool addPlainMove(const char* line, const char* end, const char** lineEnd);
    void addCode(const char* code, const char* end);
    void moveTo(float x, float y, float z, bool extrudes);
    void widen(float x, float y, float z);
    // Each float member with its count, in a fixed order.
    template <typename Extent, typename Visit>
    static void visitFloats(Extent& extent, Visit visit);

    float m_pos[3] = {0, 0, 0};
    float m_fE = 0;
    bool m_bRelativeE = false;
    bool m_bEmpty = true;
    float m_min[3] = {0, 0, 0};
    float m_max[3] = {0, 0, 0};
};

// Runs of whole lines out of blocks cut anywhere, in their order: a line
// cut by a block's end waits for the rest of it.
class WholeLines
{
public:
    using Take = std::function<void(const char* begin, const char* end)>;
    explicit WholeLines(Take take) : m_take(std::move(take)) {}
    void add(const char* begin, const char* end);
    // The last line, when it lacks its "\n".
    void finish();
    // Bytes of a cut line that wait for the rest of it.
    int waiting() const { return m_cut.size(); }

private:
    Take m_take;
    QByteArray m_cut;
};
