// SPDX-FileCopyrightText: 2026 The Self-rating Team
// SPDX-License-Identifier: MIT

// Times Qt programs from outside on an X server without a window manager, side by side:
// from starting the executable to its first window being mapped, from a click on the button at
// (367, 432) (Get started) to the next window being mapped, and the peak resident memory.
// Runs alternate between the programs, in a rotating order, so that both see the same machine.
//
// Usage: mapwatch RUNS NAME=PROGRAM [ENV=VALUE...] -- NAME=PROGRAM ... ; the last is the
// baseline for the ratios. Prints one line per run and a table of medians.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program
{
    std::string name;
    std::string path;
    std::vector<std::string> environment;
    std::vector<double> startup, click, peak;
};

struct Sample
{
    double startupMs;
    double clickMs;
    double peakMiB;
};

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Waits for a top-level window to be mapped; returns when, or nothing after the timeout.
std::optional<Clock::time_point> AwaitMap(Display *display, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return Clock::now();
        }
        pollfd fd {ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 5);
    }
    return std::nullopt;
}

void Drain(Display *display)
{
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

double PeakMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

std::optional<Sample> Measure(Display *display, const Program &program)
{
    Drain(display);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string &assignment : program.environment)
            putenv(const_cast<char *>(assignment.c_str()));
        execl(program.path.c_str(), program.path.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    std::optional<Sample> sample;
    if (const auto mapped = AwaitMap(display, 10000)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400)); // painted and idle
        Drain(display);
        XTestFakeMotionEvent(display, -1, 367, 432, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        const auto clicked = Clock::now();
        if (const auto next = AwaitMap(display, 5000)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sample
                = Sample {Milliseconds(start, *mapped), Milliseconds(clicked, *next), PeakMiB(pid)};
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return sample;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapwatch RUNS NAME=PROGRAM [ENV=VALUE...] -- ...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--")
            continue;
        if (programs.empty() || (i > 2 && std::strcmp(argv[i - 1], "--") == 0)) {
            const auto equals = word.find('=');
            programs.push_back({word.substr(0, equals), word.substr(equals + 1), {}, {}, {}, {}});
        } else {
            programs.back().environment.push_back(word);
        }
    }

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwatch: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program &program = programs[(run + k) % programs.size()];
            const std::optional<Sample> sample = Measure(display, program);
            if (!sample) {
                std::fprintf(stderr, "mapwatch: %s showed no window, or no second one\n",
                             program.name.c_str());
                return 1;
            }
            program.startup.push_back(sample->startupMs);
            program.click.push_back(sample->clickMs);
            program.peak.push_back(sample->peakMiB);
            std::printf("run %2d  %-28s start-up %7.2f ms  click %6.2f ms  peak %6.2f MiB\n",
                        run + 1, program.name.c_str(), sample->startupMs, sample->clickMs,
                        sample->peakMiB);
            std::fflush(stdout);
        }
    }

    const Program &base = programs.back();
    std::printf("\nMedians over %d runs (ratio to %s):\n\n", runs, base.name.c_str());
    std::printf("| program | start-up to first window | click to next window | peak memory |\n");
    std::printf("|---|---|---|---|\n");
    for (const Program &program : programs) {
        std::printf("| %s | %.1f ms (%.2fx) | %.2f ms (%.2fx) | %.1f MiB (%.2fx) |\n",
                    program.name.c_str(), Median(program.startup),
                    Median(program.startup) / Median(base.startup), Median(program.click),
                    Median(program.click) / Median(base.click), Median(program.peak),
                    Median(program.peak) / Median(base.peak));
    }
    XCloseDisplay(display);
    return 0;
}
