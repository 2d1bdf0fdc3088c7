#pragma once

#include <QByteArray>

// Splits the body of a "multipart/x-mixed-replace" answer into its parts, one
// picture each, and keeps only the newest whole one. Memory stays within the
// frame cap: a part that outgrows it, or as many bytes without a boundary,
// fail the stream.
class CMjpegStreamParser
{
public:
    static constexpr int kMaxFrameBytes = 8 * 1024 * 1024;

    enum class State { Running, Ended, Failed };

    // Whether the content type is "multipart/x-mixed-replace", a stream of pictures.
    static bool isStream(const QByteArray& contentType);
    // The boundary named by a "multipart/x-mixed-replace" content type; empty
    // for any other type or when it names none.
    static QByteArray boundaryOf(const QByteArray& contentType);

    explicit CMjpegStreamParser(const QByteArray& boundary, int maxFrameBytes = kMaxFrameBytes);

    // Takes the next bytes of the body; returns how many parts they completed.
    int feed(const QByteArray& bytes);
    State state() const { return m_state; }
    // The newest whole picture not taken yet; empty when there is none.
    QByteArray takeFrame();

private:
    enum class Step { Boundary, Headers, Body };

    // One step over the buffer; false when it needs more bytes.
    bool step();
    bool findBoundary();
    bool readHeaders();
    bool readBody();
    void keepFrame(const QByteArray& frame);
    void consume(int bytes);
    void fail() { m_state = State::Failed; }

    const QByteArray m_delimiter;
    const int m_maxFrameBytes;
    State m_state = State::Running;
    Step m_step = Step::Boundary;
    QByteArray m_buffer;
    // Bytes at the front of the buffer already searched for the delimiter.
    int m_searched = 0;
    // Bytes dropped while looking for a boundary.
    qint64 m_skipped = 0;
    // The part's Content-Length; -1 when it gave none.
    int m_length = -1;
    int m_completed = 0;
    QByteArray m_frame;
};
