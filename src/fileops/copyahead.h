#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {
enum class Win32Error : std::uint32_t;
}

// Copies of plain files into a folder the paste has just made, run ahead on worker threads while
// the engine walks the listing in order. Such a copy never replaces anything (the folder held
// nothing), so the copies need no answer from the user and may run side by side; the engine takes
// each result where it would have copied the file itself, so its progress, lists and messages
// stay in the listing's order. Small files are most of the cost of a tree and spend it in system
// calls, which two cores make side by side.
class CopyAhead
{
public:
    struct Result
    {
        bool started = false; // false: the paste had stopped before this copy's turn
        bool ok = false;
        platform::Win32Error error{}; // Success
        std::int64_t size = -1;       // as the copy found it; -1 when it never told
        bool exception = false;       // the platform threw
    };

    // `stop` is the paste's stop flag; the copies end when it is set, and none starts after.
    explicit CopyAhead(const std::atomic<bool> &stop);
    // Waits for the copies under way; those not started never start.
    ~CopyAhead();
    CopyAhead(const CopyAhead &) = delete;
    CopyAhead &operator=(const CopyAhead &) = delete;

    // Whether a listing of `files` plain files is worth the threads.
    static bool worthIt(std::size_t files);

    // A copy of `from` to `to`, before start(); its number for take().
    std::size_t add(std::u16string from, std::u16string to);
    void start();
    // The result of copy `index`, once done. `waiting` runs now and then meanwhile (the window
    // kept alive), with the copy's progress in percent (-1 before it has any).
    Result take(std::size_t index, const std::function<void(int percent)> &waiting);

private:
    struct Job
    {
        std::u16string from, to;
        std::atomic<std::uint64_t> size{0}, copied{0};
        std::atomic<bool> sized{false}, done{false};
        Result result;
    };

    void work();

    const std::atomic<bool> &m_stop;
    std::atomic<bool> m_halt{false}; // the destination is full, or the engine has gone on
    std::vector<std::unique_ptr<Job>> m_jobs;
    std::atomic<std::size_t> m_next{0};
    std::vector<std::thread> m_workers;
    static constexpr std::size_t kNone = std::size_t(-1);
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::size_t m_awaited = kNone; // the copy the engine waits for, under m_mutex
};
