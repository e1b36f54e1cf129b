// Starts a program and reports the time from its start to the mapping of its
// first top-level window on the X display, and to the first complete frame of
// that window on screen; then its resident memory once it has settled; then
// ends it.
// Usage: mapwatch <settle ms> <program> [args...]
// Prints: "<ms to map> <ms to frame> <resident KiB> <CPU ms to map> <CPU ms to frame> <ms of last drawing>"
//
// The first complete frame is seen from outside the program, by the X server's
// damage records: every window the program creates gets a damage record before
// it can be mapped, and the frame is complete when the program's own drawing
// (a toolkit's flush of its back buffer) has covered every pixel of the mapped
// window. The server paints nothing itself: the toolkit's windows have no
// background for it to fill. The last figure is the time of the last drawing
// seen before the settle time ends, to show whether the window kept changing
// after its first frame (it equals the frame time when it did not).
//
// The CPU times (all threads, from /proc/<pid>/task/*/schedstat, read as soon
// as the event is seen) hardly depend on what else the machine is running, so
// they still compare two programs when other work makes wall time noisy.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

double cpuMilliseconds(pid_t pid)
{
    long long nanoseconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu)
            nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

// Which pixels of the mapped window the program has drawn so far.
class Coverage {
public:
    void reset(int width, int height)
    {
        m_width = width;
        m_height = height;
        m_drawn.assign(std::size_t(width) * std::size_t(height), false);
        m_left = std::size_t(width) * std::size_t(height);
    }
    // Returns true when this drawing completes the window.
    bool add(int x, int y, int width, int height)
    {
        for (int row = std::max(0, y); row < std::min(m_height, y + height); ++row) {
            for (int column = std::max(0, x); column < std::min(m_width, x + width); ++column) {
                auto pixel = m_drawn[std::size_t(row) * std::size_t(m_width) + std::size_t(column)];
                if (!pixel) {
                    pixel = true;
                    --m_left;
                }
            }
        }
        return m_width > 0 && m_left == 0;
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<bool> m_drawn;
    std::size_t m_left = 1;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mapwatch <settle ms> <program> [args...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        std::fprintf(stderr, "mapwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    xcb_discard_reply(connection, xcb_damage_query_version(connection, 1, 1).sequence);
    const uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("mapwatch: exec");
        _exit(127);
    }
    const auto since = [&start](Clock::time_point when) {
        return std::chrono::duration<double, std::milli>(when - start).count();
    };

    // A window is created before it can be mapped or drawn on, so a damage
    // record made when its creation is seen misses none of its drawing.
    std::map<xcb_window_t, xcb_damage_damage_t> damages;
    xcb_window_t mapped = XCB_NONE;
    Coverage coverage;
    double mapMs = -1, frameMs = -1, lastDrawMs = -1, cpuMapMs = -1, cpuFrameMs = -1;
    Clock::time_point deadline = Clock::time_point::max();
    const Clock::time_point giveUp = start + std::chrono::minutes(3); // no frame at all
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection) || Clock::now() >= deadline || Clock::now() >= giveUp)
                break;
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                break; // the program ended early
            pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&display, 1, 10);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            const xcb_damage_damage_t damage = xcb_generate_id(connection);
            xcb_damage_create(connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection);
            damages[created->window] = damage;
        } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect) {
                mapMs = since(Clock::now());
                cpuMapMs = cpuMilliseconds(pid);
                mapped = map->window;
                xcb_get_geometry_reply_t* geometry
                    = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, mapped), nullptr);
                coverage.reset(geometry ? geometry->width : 0, geometry ? geometry->height : 0);
                std::free(geometry);
            }
        } else if (type == damageNotify) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            if (damage->drawable == mapped && mapped != XCB_NONE) {
                const double now = since(Clock::now());
                lastDrawMs = now;
                if (frameMs < 0 && coverage.add(damage->area.x, damage->area.y, damage->area.width, damage->area.height)) {
                    frameMs = now;
                    cpuFrameMs = cpuMilliseconds(pid);
                    deadline = Clock::now() + std::chrono::milliseconds(settleMs);
                }
            }
        }
        std::free(event);
    }
    const long rss = residentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    std::printf("%.1f %.1f %ld %.1f %.1f %.1f\n", mapMs, frameMs, rss, cpuMapMs, cpuFrameMs, lastDrawMs);
    return frameMs < 0 ? 1 : 0;
}
