#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class GCodeCommand;

// The space the printed moves of a G-code file take, with the positions
// followed as the printer follows them: absolute and relative moves (G90,
// G91) and extrusion (M82, M83), offsets set by G92 and dropped by homing
// (G28), straight moves (G0, G1) and arcs (G2, G3). Every move that
// extrudes widens it by the points its path passes. The engine's head
// bounds (";MINX:" ... ";MAXZ:") are written from it.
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
    // Whether a move that extrudes, or may, starts or ends where a position
    // is not a number: one beyond the float range, or not written as one.
    // Such points widen nothing.
    bool printsAtUnknownPoint() const { return m_bUnknownPoint; }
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
    // An extent whose position and extrusion are not known (NaN), in
    // absolute modes without offsets.
    static GCodeExtent unknownState();
    bool stateKnown() const;
    // The same position, extrusion, offsets and modes, bit for bit.
    bool sameState(const GCodeExtent& other) const;
    // The state without the bounds.
    GCodeExtent stateOnly() const;
    void takeState(const GCodeExtent& other);
    // Takes the bounds and then the state of an extent that began in this
    // one's state.
    void absorb(const GCodeExtent& later);

    // A line that begins "G0 " or "G1 " and has nothing but spaces between
    // its words, each an upper case letter and a plain decimal, and maybe a
    // comment. False for any other line, with nothing changed; otherwise
    // lineEnd receives its end.
    bool addPlainMove(const char* line, const char* end, const char** lineEnd);
    void addCommand(GCodeCommand* command);
    // What a move's words for the axes count from: the position or the offsets.
    const float* origin() const { return m_bRelative ? m_pos : m_offset; }
    // Takes the E word of a move; whether the move extrudes, or may.
    bool extrude(float value);
    void addArc(GCodeCommand* command, const float to[3]);
    void moveTo(const float to[3], bool extrudes);
    // By a point whose coordinates are finite.
    void widen(float x, float y, float z);
    // Each float member with its count, in a fixed order.
    template <typename Extent, typename Visit>
    static void visitFloats(Extent& extent, Visit visit);

    // The state: the position on the plate, the extrusion as the G-code
    // counts it, and where the G-code's zero lies on the plate (G92).
    float m_pos[3] = {0, 0, 0};
    float m_fE = 0;
    float m_offset[3] = {0, 0, 0};
    bool m_bRelative = false;
    bool m_bRelativeE = false;
    // The bounds.
    bool m_bEmpty = true;
    bool m_bUnknownPoint = false;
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
