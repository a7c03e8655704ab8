// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Start-up of the program against a minimal Qt Widgets program: time from
// process start to the first paint of the first window, and resident
// memory then, over many alternating runs; then instruction counts of one
// run of each under callgrind. Both programs are measured unchanged, with
// the first-paint probe preloaded. Run it under an X server (Xvfb).
//
//   startup_bench PROGRAM MINIMAL PROBE [RUNS]
#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Spawns each program as a child with the probe in LD_PRELOAD, reads one of its output streams
// through a pipe until it closes, and takes the figures from that text. A first run of the program
// supplies the window size that the minimal program gets as arguments. Timed runs read the probe's
// line from standard output and are reduced to medians; the callgrind runs come last and read the
// count from standard error. A failed timed run ends the benchmark, a missing count does not.
extern char **environ;

namespace {

struct Run
{
    double milliseconds = 0;
    long residentKb = 0;
    int width = 0;
    int height = 0;
};

long long monotonicNs()
{
    timespec now {};
    // The same system-wide clock as the probe reads, so a time taken here can be subtracted from
    // one printed by the child.
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The strings as a null-terminated array, as exec takes them.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    // One element more than there are strings, left null as the terminator. The pointers lead into
    // the strings themselves, which must outlive them unchanged.
    std::vector<char *> pointers(strings.size() + 1, nullptr);
    std::transform(strings.begin(), strings.end(), pointers.begin(), [](std::string &text) { return text.data(); });
    return pointers;
}

std::vector<char *> environmentWith(const std::string &preload, std::vector<std::string> &storage)
{
    storage.clear();
    for (char **variable = environ; *variable != nullptr; ++variable) {
        // An inherited LD_PRELOAD is left out, so that the entry added below is the only one.
        if (std::string(*variable).rfind("LD_PRELOAD=", 0) != 0)
            storage.emplace_back(*variable);
    }
    storage.push_back("LD_PRELOAD=" + preload);
    // Taken only after the last push_back: a growing vector moves its strings, and short ones
    // carry their characters with them. The caller keeps storage alive until the spawn.
    return pointersTo(storage);
}

// Runs a command with the probe preloaded; returns what it printed on the
// stream given (1: standard output, 2: standard error) and its exit status.
struct Finished
{
    std::string output;
    // Stays -1 when the child did not exit by itself, for example when a signal ended it.
    int status = -1;
    pid_t pid = 0;
};

Finished runCaptured(std::vector<std::string> command, const std::string &probe, int stream,
                     long long *startNs = nullptr)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], stream);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    if (stream == 2)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> storage;
    std::vector<char *> environment = environmentWith(probe, storage);
    std::vector<char *> arguments = pointersTo(command);

    // Read after the arguments and environment are built, so that the measured time covers the
    // spawn but not its preparation.
    if (startNs != nullptr)
        *startNs = monotonicNs();
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", arguments[0]);
        std::exit(2);
    }
    // The parent's copy of the write end must go, or the read loop below would never see the end
    // of the stream.
    close(pipeFds[1]);
    std::string output;
    std::array<char, 4096> buffer {};
    ssize_t count = 0;
    // Drained before waitpid: a child blocked on a full pipe would never exit, and the wait would
    // never return.
    while ((count = read(pipeFds[0], buffer.data(), buffer.size())) > 0)
        output.append(buffer.data(), static_cast<std::size_t>(count));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1, child};
}

std::optional<Run> timedRun(const std::vector<std::string> &command, const std::string &probe)
{
    long long start = 0;
    const Finished finished = runCaptured(command, probe, 1, &start);
    long long painted = 0;
    Run run;
    // The probe's line must be the first thing on standard output, since sscanf matches from the
    // start of the text; all four numbers must convert.
    if (finished.status != 0
        || std::sscanf(finished.output.c_str(), "first-paint %lld %ld %d %d", &painted, &run.residentKb, &run.width,
                       &run.height)
            != 4)
        return std::nullopt;
    run.milliseconds = static_cast<double>(painted - start) / 1e6;
    return run;
}

long long instructionCount(std::vector<std::string> command, const std::string &probe)
{
    // The command becomes valgrind's arguments, and posix_spawnp finds valgrind on the PATH. The
    // profile itself is discarded; only the summary on standard error is used.
    command.insert(command.begin(), {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"});
    const Finished finished = runCaptured(command, probe, 2);
    // The program's own count: a process it forks reports its own too.
    const std::string mark = "==" + std::to_string(finished.pid) + "== Collected : ";
    const std::size_t at = finished.output.find(mark);
    if (finished.status != 0 || at == std::string::npos)
        return -1;
    return std::atoll(finished.output.c_str() + at + mark.size());
}

// Sorts its own copy, so the caller's order is kept. Needs at least one value; for an even number
// it takes the upper of the middle two: with 30 values, index 15, the 16th smallest.
template<class T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM MINIMAL PROBE [RUNS]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string minimal = argv[2];
    const std::string probe = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 30;

    // The yardstick's window takes the program's window size.
    const std::optional<Run> first = timedRun({program}, probe);
    if (!first) {
        std::fprintf(stderr, "the program did not report its first paint\n");
        return 1;
    }
    const std::vector<std::string> programCommand = {program};
    const std::vector<std::string> minimalCommand
        = {minimal, std::to_string(first->width), std::to_string(first->height)};

    std::vector<double> programMs, minimalMs;
    std::vector<long> programKb, minimalKb;
    for (int i = 0; i < runs; ++i) {
        // The order flips each round: program then minimal for i = 0, minimal then program for i =
        // 1. Neither gains from always running second.
        for (const bool ours : {i % 2 == 0, i % 2 != 0}) {
            const std::optional<Run> run = timedRun(ours ? programCommand : minimalCommand, probe);
            if (!run) {
                std::fprintf(stderr, "a run failed\n");
                return 1;
            }
            (ours ? programMs : minimalMs).push_back(run->milliseconds);
            (ours ? programKb : minimalKb).push_back(run->residentKb);
        }
    }
    const double oursMs = median(programMs), yardstickMs = median(minimalMs);
    const long oursKb = median(programKb), yardstickKb = median(minimalKb);
    std::printf("start-up to first paint (%dx%d window), median of %d alternating runs each:\n", first->width,
                first->height, runs);
    std::printf("  time      slopometer %8.1f ms   minimal %8.1f ms   ratio %.3f\n", oursMs, yardstickMs,
                oursMs / yardstickMs);
    std::printf("  resident  slopometer %8ld kB   minimal %8ld kB   ratio %.3f\n", oursKb, yardstickKb,
                static_cast<double>(oursKb) / static_cast<double>(yardstickKb));

    const long long oursInstructions = instructionCount(programCommand, probe);
    const long long yardstickInstructions = instructionCount(minimalCommand, probe);
    // instructionCount returns -1 on failure; the test also keeps the ratio from dividing by zero.
    if (oursInstructions > 0 && yardstickInstructions > 0) {
        std::printf("  instructions (callgrind, start to exit) slopometer %lld   minimal %lld   ratio %.3f\n",
                    oursInstructions, yardstickInstructions,
                    static_cast<double>(oursInstructions) / static_cast<double>(yardstickInstructions));
    } else {
        std::printf("  instructions: callgrind gave no count\n");
    }
    return 0;
}
