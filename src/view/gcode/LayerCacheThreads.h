#pragma once

#include "view/gcode/LayerCache.h"
#include "view/gcode/LayerQueue.h"

#include <QByteArray>
#include <QFileDevice>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace LayerCache {
// Room of the queues between a cache's thread and the one it works for.
constexpr size_t threadQueueBytes = 2 << 20;

// Writes a cache as Writer does, on a thread of its own: add() queues the
// layer and returns while earlier ones are written. The layers' records are
// made ahead on encoder threads and written in order. Once the stop flag is
// set, the writing ends at the next layer and the cache is not finished.
class WriterThread
{
public:
    WriterThread(QIODevice* device, quint64 byteLimit, const std::atomic<bool>& stop,
                 size_t queueBytes = threadQueueBytes, int encoders = defaultEncoders());
    // Drops the layers queued and waits for the thread.
    ~WriterThread();
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;

    // False once the cache is given up: past its limit or stopped.
    bool add(GCodeLayer&& layer);
    // Waits until the layers queued are written and finishes the cache;
    // false when it was given up or the device did not take every byte.
    bool finish();
    // Whether the cache grew past its limit.
    bool overLimit() const { return m_bOverLimit; }

    // One per core but one.
    static int defaultEncoders();

private:
    // Without encoders: makes and writes each record.
    void writeLayers();
    // With them: makes records, and writes them in order.
    void encode();
    void write();
    // Writes a record unless stopped; false once the cache is given up.
    bool offer(const std::function<bool()>& add);
    // Drops the layers queued and the records made ahead.
    void drop();

    Writer m_writer;
    const std::atomic<bool>& m_stop;
    LayerQueue m_queue;
    std::atomic<bool> m_bGivenUp{false};
    std::atomic<bool> m_bOverLimit{false};
    // Records made ahead of the one written next.
    const quint64 m_iWindow;
    // Layers are taken from the queue in order under this lock.
    std::mutex m_takeMutex;
    quint64 m_iTaken = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex: the records made, by their layer's place.
    std::map<quint64, QByteArray> m_records;
    quint64 m_iWritten = 0;
    int m_iEncoding = 0;
    bool m_bDropped = false;
    std::vector<std::thread> m_encoders;
    std::thread m_thread;
};

// Reads a cache as Reader does, with a thread of its own reading and
// checking the layers ahead of next(). Given the bounds of a file's records
// (from count()), decoder threads read and check them side by side, straight
// from the file, hand each sound layer to prepare (with its place) and queue
// them in order.
class ReaderThread
{
public:
    using Prepare = std::function<void(int layer, const GCodeLayer&)>;

    explicit ReaderThread(QIODevice* device, size_t queueBytes = threadQueueBytes);
    ReaderThread(QFileDevice* file, std::vector<qint64> recordBounds, Prepare prepare = nullptr,
                 size_t queueBytes = threadQueueBytes, int decoders = WriterThread::defaultEncoders());
    // Drops the layers read ahead and waits for the thread.
    ~ReaderThread();
    ReaderThread(const ReaderThread&) = delete;
    ReaderThread& operator=(const ReaderThread&) = delete;

    // As Reader::begin(); the reading ahead starts when it succeeds.
    bool begin(int* layerCount);
    // The next layer; false when it is damaged, and for every layer after.
    bool next(GCodeLayer* layer);

private:
    void read(int layerCount);
    void decode();

    Reader m_reader;
    LayerQueue m_queue;
    std::thread m_thread;
    // The decoders' file, its records' bounds and the layers' turns.
    int m_iFile = -1;
    std::vector<qint64> m_bounds;
    Prepare m_prepare;
    int m_iDecoders = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_iTaken = 0;
    int m_iQueued = 0;
    bool m_bFailed = false;
    std::vector<std::thread> m_decoders;
};
} // namespace LayerCache
