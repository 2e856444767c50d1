/*
 * Plays the desktop's notification service on a private message bus and records what is sent to
 * it. The constructor starts a dbus-daemon and then a thread on which Serve connects, claims the
 * service name and runs a GLib loop that answers calls. The serving thread writes the recorded
 * list and tests read it, both under mutex_. A bus address is kept only if the service became
 * ready in time. The destructor ends the loop first and the daemon after it.
 */
#include "tests/support/notification_bus.h"

#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace testing_support {

namespace {

// GDBus checks incoming arguments against these signatures before a call gets through. The format
// string that unpacks Notify has to match them: change both together.
constexpr const char* kIntrospection =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
    "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
    "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='as' direction='in'/><arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
    "<arg type='u' direction='out'/></method>"
    "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
    "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
    "<signal name='NotificationClosed'><arg type='u'/><arg type='u'/></signal>"
    "<signal name='ActionInvoked'><arg type='u'/><arg type='s'/></signal>"
    "</interface></node>";

}  // namespace

// Handles the method calls on the serving thread, as the object is registered while that thread's
// context is the default. data is the bus that Serve passed when registering.
struct NotificationBusCalls {
    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                     GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* bus = static_cast<NotificationBus*>(data);
        const std::string name = method;
        if (name == "GetCapabilities") {
            const gchar* caps[] = {"actions", "body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "test", "tests", "1", "1.2"));
        } else if (name == "Notify") {
            const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            guint32 replaces = 0;
            GVariantIter* actions = nullptr;
            GVariant* hints = nullptr;
            gint32 timeout = 0;
            // The "&s" texts point into parameters and must not be freed. The iterator and the
            // hints are owned here and are released below.
            g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                          &timeout);
            NotificationBus::Shown shown{0, summary, body, {}};
            const gchar* action = nullptr;
            while (g_variant_iter_next(actions, "&s", &action)) shown.actions.push_back(action);
            g_variant_iter_free(actions);
            g_variant_unref(hints);
            {
                std::lock_guard lock(bus->mutex_);
                // Ids count from 1, because 0 means "replaces nothing" in this protocol. The id a
                // caller wants replaced is not looked at: such a call adds an entry with a new id
                // as well.
                shown.id = static_cast<unsigned>(bus->shown_.size() + 1);
                bus->shown_.push_back(shown);
            }
            // Sent after the entry is stored, so a sender that has its answer can count on finding
            // it in Notifications().
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", shown.id));
        } else {
            // CloseNotification ends up here. It gets an empty answer and the entry stays in the
            // list.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }
};

std::string NotificationBus::DaemonPath() {
    for (const char* path : {"/usr/bin/dbus-daemon", "/bin/dbus-daemon"})
        if (access(path, X_OK) == 0) return path;
    return {};
}

NotificationBus::NotificationBus() {
    const std::string daemon = DaemonPath();
    // Without a daemon the object stays empty: no folder, no child and no thread, and the
    // destructor has nothing to undo.
    if (daemon.empty()) return;
    // One folder per process, cleared first, so only one bus may be alive in a process at a time.
    folder_ = (std::filesystem::temp_directory_path() / ("pm_bus_" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const std::string config = folder_ + "/session.conf";
    const std::string socket = folder_ + "/bus";
    if (FILE* f = std::fopen(config.c_str(), "w")) {
        // The policy lets any connection own any name and send to any other. Serve needs the first
        // to become the notification service, the tested program the second to reach it.
        std::fprintf(f,
                     "<busconfig><type>session</type><listen>unix:path=%s</listen>"
                     "<policy context='default'><allow send_destination='*' eavesdrop='true'/>"
                     "<allow eavesdrop='true'/><allow own='*'/></policy></busconfig>",
                     socket.c_str());
        std::fclose(f);
    }
    daemon_ = fork();
    if (daemon_ == 0) {
        // "--nofork" keeps the daemon in the process that fork() returned, which is the one the
        // destructor signals and waits for.
        execl(daemon.c_str(), "dbus-daemon", ("--config-file=" + config).c_str(), "--nofork", "--nopidfile",
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the parent's exit handlers or
        // flushing its buffers a second time.
        _exit(127);
    }
    // Up to 400 waits of 5 ms, two seconds in all, for the daemon to create its socket.
    for (int i = 0; i < 400 && !std::filesystem::exists(socket); ++i) usleep(5000);
    if (!std::filesystem::exists(socket)) return;
    address_ = "unix:path=" + socket;
    thread_ = std::thread([this] { Serve(); });
    // Waits just as long for Serve to own the name, so that a program started after the
    // constructor finds the service.
    for (int i = 0; i < 400; ++i) {
        {
            std::lock_guard lock(mutex_);
            if (ready_) return;
        }
        usleep(5000);
    }
    address_.clear();
}

void NotificationBus::Serve() {
    context_ = g_main_context_new();
    // GDBus delivers calls to the context that is the thread's default at registration. Without
    // this they would go to the global one, which is not run here.
    g_main_context_push_thread_default(context_);
    GError* error = nullptr;
    // The message bus flag makes GLib introduce itself to the daemon; only then does the
    // connection have a name on the bus and may ask for another.
    connection_ = g_dbus_connection_new_for_address_sync(
        address_.c_str(), static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!connection_) {
        if (error) g_error_free(error);
        g_main_context_pop_thread_default(context_);
        return;
    }
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    static const GDBusInterfaceVTable vtable = {NotificationBusCalls::Call, nullptr, nullptr, {}};
    g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications", node->interfaces[0], &vtable,
                                      this, nullptr, nullptr);
    // Asked for only after the object is registered: whoever finds the name also finds something
    // that answers.
    GVariant* owned = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.Notifications", 4u), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (owned) g_variant_unref(owned);
    loop_ = g_main_loop_new(context_, FALSE);
    {
        std::lock_guard lock(mutex_);
        // Set once the loop exists, as the constructor may return as soon as it sees this.
        ready_ = owned != nullptr;
    }
    // Blocks until the destructor quits the loop; what was set up above is released afterwards, on
    // this same thread.
    g_main_loop_run(loop_);
    g_dbus_node_info_unref(node);
    g_object_unref(connection_);
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
}

NotificationBus::~NotificationBus() {
    if (thread_.joinable()) {
        while (!loop_) usleep(1000);
        g_main_loop_quit(loop_);
        g_main_context_wakeup(context_);
        // Joined before the daemon is told to stop, so Serve gives up its connection while the bus
        // is still there.
        thread_.join();
    }
    // The check matters beyond the case of no daemon: a failed fork leaves -1, and kill() with -1
    // would signal every process it may reach.
    if (daemon_ > 0) {
        kill(daemon_, SIGTERM);
        waitpid(daemon_, nullptr, 0);
    }
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

std::vector<NotificationBus::Shown> NotificationBus::Notifications() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

// Polls for up to about two seconds and is content with more than count, so compare the size
// yourself where the exact number matters.
bool NotificationBus::AwaitShown(std::size_t count) const {
    for (int i = 0; i < 400; ++i) {
        if (Notifications().size() >= count) return true;
        usleep(5000);
    }
    return false;
}

// Sends what a desktop sends when the notification itself is clicked: the action "default". It
// goes to every listener on the bus, and the flush makes sure that it has left before the test
// goes on. The bus must have become ready, as the connection is used unchecked.
void NotificationBus::Click(unsigned id) {
    g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", "ActionInvoked", g_variant_new("(us)", id, "default"),
                                  nullptr);
    g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
}

}  // namespace testing_support
