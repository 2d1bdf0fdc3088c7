/*
 * Moves the encoding, decoding and device work of a layer cache off the calling thread. Layers to
 * write pass through a queue to encoders, whose numbered records one thread writes in number
 * order; with a single encoder that thread does both. For reading, several threads decode records
 * found by position and queue the layers in file order, or one thread reads them in sequence.
 * Callers add layers and then finish, or begin and then take layers until that fails.
 */
#include "view/gcode/LayerCacheThreads.h"

#include "view/gcode/ByteBuffer.h"
#include "view/gcode/ParallelParse.h"

#include <algorithm>
#include <utility>

#include <unistd.h>

namespace LayerCache {
// The window bounds how far encoders may run ahead of the writing: with 3 encoders it is 8, so
// record 8 waits until record 0 has been taken for writing.
WriterThread::WriterThread(QIODevice* device, quint64 byteLimit, const std::atomic<bool>& stop, size_t queueBytes,
                           int encoders)
    : m_writer(device, byteLimit),
      m_stop(stop),
      m_queue(queueBytes),
      m_iWindow(2 * quint64(std::max(1, encoders)) + 2),
      m_iEncoding(encoders > 1 ? encoders : 0)
{
    // One encoder would only add a hand-over: the writing thread makes the records then.
    if (m_iEncoding == 0) {
        m_thread = std::thread(&WriterThread::writeLayers, this);
        return;
    }
    for (int i = 0; i < m_iEncoding; ++i)
        m_encoders.emplace_back(&WriterThread::encode, this);
    m_thread = std::thread(&WriterThread::write, this);
}

WriterThread::~WriterThread()
{
    drop();
    for (std::thread& encoder : m_encoders)
        encoder.join();
    if (m_thread.joinable())
        m_thread.join();
}

// 8 default threads give 7 encoders; 1 gives 1, which starts no encoder thread at all.
int WriterThread::defaultEncoders()
{
    return std::max(1, ParallelParse::defaultThreads() - 1);
}

bool WriterThread::add(GCodeLayer&& layer)
{
    return !m_bGivenUp && m_queue.push(std::move(layer));
}

// Ending the queue lets the encoders drain it; the writing thread returns once they are gone and
// no record is left. Clearing the joined encoders keeps the destructor from joining them twice.
bool WriterThread::finish()
{
    m_queue.end();
    for (std::thread& encoder : m_encoders)
        encoder.join();
    m_encoders.clear();
    if (m_thread.joinable())
        m_thread.join();
    // The threads have ended: the writer is this thread's now.
    return !m_bGivenUp && !m_stop && m_writer.finish();
}

void WriterThread::drop()
{
    m_queue.drop();
    // Set under the mutex, so that a thread about to wait cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bDropped = true;
    m_records.clear();
    m_changed.notify_all();
}

void WriterThread::writeLayers()
{
    GCodeLayer layer;
    while (m_queue.pop(&layer)) {
        if (!offer([&] { return m_writer.add(layer); })) {
            m_queue.drop();
            return;
        }
    }
}

bool WriterThread::offer(const std::function<bool()>& add)
{
    if (m_stop.load(std::memory_order_relaxed)) {
        m_bGivenUp = true;
    } else if (!add()) {
        m_bOverLimit = true;
        m_bGivenUp = true;
    }
    return !m_bGivenUp;
}

void WriterThread::encode()
{
    while (true) {
        GCodeLayer layer;
        quint64 place = 0;
        {
            // Popping and numbering under one lock make the places follow the queue's order.
            std::lock_guard<std::mutex> take(m_takeMutex);
            if (!m_queue.pop(&layer))
                break;
            place = m_iTaken++;
        }
        QByteArray record = LayerCache::record(layer);
        // Frees the layer before the wait, so a waiting encoder holds only its record.
        layer = GCodeLayer();
        std::unique_lock<std::mutex> lock(m_mutex);
        // The record due next is always inside the window, so its encoder never waits here and the
        // writing can go on.
        m_changed.wait(lock, [&] { return m_bDropped || place < m_iWritten + m_iWindow; });
        if (m_bDropped)
            break;
        m_records.emplace(place, std::move(record));
        m_changed.notify_all();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_iEncoding;
    m_changed.notify_all();
}

void WriterThread::write()
{
    while (true) {
        QByteArray record;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // With no encoder left, a missing record means that all are written.
            m_changed.wait(lock, [&] { return m_bDropped || m_iEncoding == 0 || m_records.count(m_iWritten) > 0; });
            const auto next = m_records.find(m_iWritten);
            if (m_bDropped || next == m_records.end())
                return;
            record = std::move(next->second);
            m_records.erase(next);
            ++m_iWritten;
            m_changed.notify_all();
        }
        // Runs without the mutex, so encoders can store records during a slow write.
        if (!offer([&] { return m_writer.addRecord(record); })) {
            drop();
            return;
        }
    }
}

ReaderThread::ReaderThread(QIODevice* device, size_t queueBytes) : m_reader(device), m_queue(queueBytes)
{}

ReaderThread::ReaderThread(QFileDevice* file, std::vector<qint64> recordBounds, Prepare prepare, size_t queueBytes,
                           int decoders)
    : m_reader(file),
      m_queue(queueBytes),
      m_iFile(file->handle()),
      m_bounds(std::move(recordBounds)),
      m_prepare(std::move(prepare)),
      m_iDecoders(std::max(1, decoders))
{}

ReaderThread::~ReaderThread()
{
    m_queue.drop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bFailed = true;
        m_changed.notify_all();
    }
    for (std::thread& decoder : m_decoders)
        decoder.join();
    if (m_thread.joinable())
        m_thread.join();
}

bool ReaderThread::begin(int* layerCount)
{
    if (!m_reader.begin(layerCount))
        return false;
    // Bounds hold one position more than there are layers: 5 layers need 6. Otherwise a single
    // thread reads in sequence.
    if (m_iFile >= 0 && m_bounds.size() == size_t(*layerCount) + 1) {
        for (int i = 0; i < std::min(m_iDecoders, *layerCount); ++i)
            m_decoders.emplace_back(&ReaderThread::decode, this);
        // No decoder was started that could end the queue.
        if (*layerCount == 0)
            m_queue.end();
        return true;
    }
    m_thread = std::thread(&ReaderThread::read, this, *layerCount);
    return true;
}

bool ReaderThread::next(GCodeLayer* layer)
{
    return m_queue.pop(layer);
}

void ReaderThread::read(int layerCount)
{
    for (int i = 0; i < layerCount; ++i) {
        GCodeLayer layer;
        // A damaged layer ends the queue there.
        if (!m_reader.next(&layer) || !m_queue.push(std::move(layer)))
            break;
    }
    m_queue.end();
}

void ReaderThread::decode()
{
    const int layerCount = int(m_bounds.size()) - 1;
    ByteBuffer record;
    while (true) {
        int i = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_bFailed || m_iTaken >= layerCount)
                return;
            i = m_iTaken++;
        }
        // Bounds 4, 16, 60 make record 1 the 44 bytes from position 16.
        const size_t size = size_t(m_bounds[size_t(i) + 1] - m_bounds[size_t(i)]);
        record.resize(size);
        size_t got = 0;
        while (got < size) {
            // Reads at a given offset without moving the file position the decoders share.
            const ssize_t n = pread(m_iFile, record.data() + got, size - got, m_bounds[size_t(i)] + qint64(got));
            if (n <= 0)
                break;
            got += size_t(n);
        }
        GCodeLayer layer;
        const bool read = got == size && LayerCache::readRecord(record.data(), size, &layer);
        // Runs on the decoder threads, for several layers at once and in no fixed order.
        if (read && m_prepare)
            m_prepare(i, layer);
        // Queued in turn; a damaged layer ends the queue there.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_bFailed || m_iQueued == i; });
        if (m_bFailed)
            return;
        if (read) {
            // The push may take long, so the mutex is released; the turn stays with this layer
            // until the count below moves on.
            lock.unlock();
            const bool queued = m_queue.push(std::move(layer));
            lock.lock();
            m_bFailed = !queued;
        } else {
            m_bFailed = true;
        }
        ++m_iQueued;
        if (m_bFailed || m_iQueued == layerCount)
            m_queue.end();
        m_changed.notify_all();
    }
}
} // namespace LayerCache
