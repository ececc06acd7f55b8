// The game's data folder in the browser: a file system in memory, loaded from IndexedDB before
// the game starts and written back after every frame that replaced the save (SaveFolderSync).
// IDBFS writes a whole folder in one IndexedDB transaction, which commits entirely or not at
// all: a tab closed during a write-back keeps the previous save, never half of the new one.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/persistent';
  // The game keeps its data in $XDG_DATA_HOME/bloodspire.
  ENV['XDG_DATA_HOME'] = folder;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('bloodspire-saves');
  FS.syncfs(true, function (error) {
    if (error) {
      console.warn('bloodspire: the saved game could not be read from this browser: ' + error);
    }
    removeRunDependency('bloodspire-saves');
  });
});

Module['bloodspireSaves'] = {
  written: 0,  // write-backs completed
  failed: 0,
  busy: false,
  again: false,
  lastStamp: 0,
  // IDBFS copies a file whose modification time differs from its stored copy's; two saves made
  // in the same millisecond would look alike, so each written save is stamped later than the last.
  stamp: function (file) {
    try {
      var stamp = Math.max(Date.now(), this.lastStamp + 1);
      FS.utime(file, stamp, stamp);
      this.lastStamp = stamp;
    } catch (e) {
      // no save yet: the rest of the folder is written back all the same
    }
  },
  write: function (file) {
    this.stamp(file);
    if (this.busy) {
      this.again = true;  // one write-back at a time; the next one takes the latest save
      return;
    }
    this.busy = true;
    var saves = this;
    FS.syncfs(false, function (error) {
      saves.busy = false;
      if (error) {
        saves.failed++;
        console.warn('bloodspire: the game could not be saved in this browser: ' + error);
      } else {
        saves.written++;
      }
      if (saves.again) {
        saves.again = false;
        saves.write(file);
      }
    });
  },
};
