#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Cases that build and run firmware, worked on by a few threads in the order of their index,
// while the test rows wait each for its own: the slow tools of two cases overlap.
template <typename TResult> class TParallelRuns
{
public:
    TParallelRuns() = default;
    TParallelRuns(const TParallelRuns&) = delete;
    TParallelRuns& operator=(const TParallelRuns&) = delete;
    ~TParallelRuns() { Stop(); }

    // Starts workers threads that call run(index) for every index below count, once each.
    void Start(int count, int workers, std::function<TResult(int)> run)
    {
        FRun = std::move(run);
        FCount = count;
        FResults.assign(std::size_t(count), TResult());
        FDone.assign(std::size_t(count), false);
        for (int i = 0; i < workers; ++i)
            FWorkers.emplace_back([this] { Work(); });
    }

    // The result of case index, once its run has ended.
    const TResult& Wait(int index)
    {
        std::unique_lock lock(FMutex);
        FFinished.wait(lock, [&] { return bool(FDone[std::size_t(index)]); });
        return FResults[std::size_t(index)];
    }

    // No further case starts; the runs under way end before this returns.
    void Stop()
    {
        {
            std::lock_guard lock(FMutex);
            FNext = FCount;
        }
        for (std::thread& worker : FWorkers)
            worker.join();
        FWorkers.clear();
    }

private:
    void Work()
    {
        for (;;) {
            int index;
            {
                std::lock_guard lock(FMutex);
                if (FNext >= FCount)
                    return;
                index = FNext++;
            }
            TResult result = FRun(index);
            std::lock_guard lock(FMutex);
            FResults[std::size_t(index)] = std::move(result);
            FDone[std::size_t(index)] = true;
            FFinished.notify_all();
        }
    }

    std::function<TResult(int)> FRun;
    int FCount = 0;
    int FNext = 0;
    std::vector<TResult> FResults;
    std::vector<char> FDone;
    std::mutex FMutex;
    std::condition_variable FFinished;
    std::vector<std::thread> FWorkers;
};
