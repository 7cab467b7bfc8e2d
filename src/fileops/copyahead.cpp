#include "fileops/copyahead.h"

#include "platform/Platform.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace {

// Below this many files the threads cost more than they save.
constexpr std::size_t kFewestFiles = 4;

// Twice the processors: a small file's copy waits in the kernel for much of its time (the folder's
// lock, the journal), and a third and fourth copy on two processors were measured faster.
unsigned workerCount()
{
    return std::clamp(std::thread::hardware_concurrency() * 2, 2u, 8u);
}

} // namespace

CopyAhead::CopyAhead(const std::atomic<bool> &stop)
    : m_stop(stop)
{}

CopyAhead::~CopyAhead()
{
    m_halt = true;
    for (std::thread &worker : m_workers)
        worker.join();
}

bool CopyAhead::worthIt(std::size_t files)
{
    return files >= kFewestFiles;
}

std::size_t CopyAhead::add(std::u16string from, std::u16string to)
{
    auto job = std::make_unique<Job>();
    job->from = std::move(from);
    job->to = std::move(to);
    m_jobs.push_back(std::move(job));
    return m_jobs.size() - 1;
}

void CopyAhead::start()
{
    const std::size_t count = std::min<std::size_t>(workerCount(), m_jobs.size());
    for (std::size_t i = 0; i < count; ++i)
        m_workers.emplace_back([this] { work(); });
}

void CopyAhead::work()
{
    for (std::size_t index = m_next++; index < m_jobs.size(); index = m_next++) {
        Job &job = *m_jobs[index];
        Result &result = job.result;
        if (!m_stop.load() && !m_halt.load()) {
            result.started = true;
            try {
                platform::setLastError(platform::Win32Error::Success);
                const auto progress = [&job](std::uint64_t size, std::uint64_t copied) {
                    job.size = size;
                    job.copied = copied;
                    job.sized = true;
                    return platform::CopyProgress::Continue;
                };
                // Nothing is at the target: a file that came there meanwhile is never replaced.
                result.ok = platform::current().copyFileEx(job.from, job.to, progress, &m_stop, true);
                result.error = platform::lastError();
            } catch (const std::exception &) {
                result.exception = true;
            }
            if (job.sized)
                result.size = std::int64_t(job.size.load());
            // The rest would fail alike; the engine stops at this one.
            if (!result.ok && result.error == platform::Win32Error::DiskFull)
                m_halt = true;
        }
        bool awaited;
        {
            const std::lock_guard lock(m_mutex);
            job.done = true;
            awaited = m_awaited == index;
        }
        // Only the copy the engine waits for wakes it: a call less for all the others.
        if (awaited)
            m_finished.notify_all();
    }
}

CopyAhead::Result CopyAhead::take(std::size_t index, const std::function<void(int percent)> &waiting)
{
    Job &job = *m_jobs.at(index);
    while (!job.done.load()) {
        {
            std::unique_lock lock(m_mutex);
            m_awaited = index;
            m_finished.wait_for(lock, std::chrono::milliseconds(5), [&job] { return job.done.load(); });
            m_awaited = kNone;
        }
        if (!job.done.load()) {
            const std::uint64_t size = job.size;
            waiting(size == 0 ? -1 : int(job.copied * 100 / size));
        }
    }
    return job.result;
}
