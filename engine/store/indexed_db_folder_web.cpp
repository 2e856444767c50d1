/*
 * Mounts an IndexedDB-backed folder in Emscripten's file system, loads it and answers through a C
 * callback once loading has ended or proved impossible. After a successful load, a rename or
 * unlink inside the folder, or the page being hidden, writes it back. Loading is asynchronous, so
 * OpenIndexedDbFolder() can return before ready is called, and files must not be read until then.
 */
#include <emscripten.h>

#include "engine/store/indexed_db_folder.h"

namespace engine {
namespace {

void (*g_ready)(bool) = nullptr;

// Flushes are queued, never run side by side: a change made while one is
// under way starts another once it ends, so the last state always lands.
EM_JS(void, pm_open_indexed_db_folder, (const char* rootText), {
    var root = UTF8ToString(rootText);
    var folder = {busy: false, again: false};
    function inside(path) {
        var full = PATH_FS.resolve(path);
        return full === root || full.indexOf(root + "/") === 0;
    }
    function flush() {
        // Three changes during one running flush set the flag once and lead to one more flush,
        // which takes in all three.
        if (folder.busy) { folder.again = true; return; }
        folder.busy = true;
        FS.syncfs(false, function(error) {
            folder.busy = false;
            if (error) console.error("data folder: cannot be written to IndexedDB: " + error);
            if (folder.again) { folder.again = false; flush(); }
            else if (Module.onDataFolderFlushed) Module.onDataFolderFlushed();
        });
    }
    function flushAfter(name) {
        var original = FS[name];
        FS[name] = function(path) {
            var result = original.apply(FS, arguments);
            // Only the first argument is tested, which for a rename is the old name;
            // WriteFileAtomic() puts its temporary in the target's folder, so its renames are
            // noticed.
            if (inside(path)) flush();
            return result;
        };
    }
    FS.mkdirTree(root);
    var usable = typeof indexedDB !== "undefined" && indexedDB !== null;
    try {
        if (usable) FS.mount(IDBFS, {}, root);
    } catch (error) {
        usable = false;
    }
    if (!usable) { _pm_indexed_db_folder_ready(0); return; }
    FS.syncfs(true, function(error) {
        if (error) {
            console.error("data folder: IndexedDB cannot be read: " + error);
            _pm_indexed_db_folder_ready(0);
            return;
        }
        // The hooks go on only after a successful load, so a folder that could not be read is not
        // written back over the stored one.
        flushAfter("rename");
        flushAfter("unlink");
        Module.flushDataFolder = flush;
        Module.dataFolderWritten = function() { return !folder.busy; };
        document.addEventListener("visibilitychange", function() { if (document.hidden) flush(); });
        window.addEventListener("pagehide", flush);
        _pm_indexed_db_folder_ready(1);
    });
});

}  // namespace

void OpenIndexedDbFolder(const std::filesystem::path& root, void (*ready)(bool persistent)) {
    g_ready = ready;
    pm_open_indexed_db_folder(root.c_str());
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void pm_indexed_db_folder_ready(int persistent) {
    if (engine::g_ready) engine::g_ready(persistent != 0);
}
