// The page's half of the saves (joined to the browser's module with --pre-js): the data
// directory lives in IndexedDB, read in once before the store opens, written out in batches
// after the commits that changed something and at once when the page is hidden.
Module['mowhouseSaves'] = (function() {
  const saves = {
    written: 0,
    failed: 0,
    // Set when the storage could not be read in: the page then plays on a fresh store, which
    // must never be written over the player's saves (a storage that failed once may not next).
    off: false,
    busy: false,
    again: false,
    timer: 0,
    // Mounts IndexedDB on `path` and reads it in; calls `done(ok)` once.
    mount: function(path, done) {
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState == 'hidden') saves.flush();
      });
      window.addEventListener('pagehide', saves.flush);
      try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
      } catch (e) {
        console.warn('saves: cannot mount the browser storage on ' + path + ': ' + e);
        saves.off = true;
        setTimeout(function() { done(false); }, 0);
        return;
      }
      FS.syncfs(true, function(error) {
        if (error) {
          console.warn('saves: cannot read the browser storage: ' + error);
          saves.off = true;
        }
        done(!error);
      });
    },
    // One write-out at a time; commits made meanwhile go out with the next.
    sync: function() {
      if (saves.off) return;
      if (saves.busy) {
        saves.again = true;
        return;
      }
      saves.busy = true;
      FS.syncfs(false, function(error) {
        saves.busy = false;
        if (error) {
          saves.failed++;
          console.warn('saves: cannot write the browser storage: ' + error);
        } else {
          saves.written++;
        }
        if (saves.again) {
          saves.again = false;
          saves.sync();
        }
      });
    },
    // The store committed: write out within half a second, with whatever follows meanwhile.
    request: function() {
      if (!saves.off && !saves.timer) saves.timer = setTimeout(function() { saves.timer = 0; saves.sync(); }, 500);
    },
    flush: function() {
      if (saves.timer) {
        clearTimeout(saves.timer);
        saves.timer = 0;
      }
      saves.sync();
    },
    // True when everything committed has been written out (the tests wait for it).
    idle: function() { return !saves.busy && !saves.again && !saves.timer; },
  };
  return saves;
})();
