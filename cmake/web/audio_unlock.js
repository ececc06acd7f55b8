// Browsers keep a page's sound off until the player touches it, and only some events count as
// that touch: the end of a tap does, its start (where SDL asks for the sound) does not on
// phones. The sound is asked for again at each such event until it plays.
(function () {
  var events = ['touchend', 'pointerup', 'mouseup', 'keydown', 'click'];
  function unlock() {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) {
      return;  // the game has not opened its sound yet; a later tap will do
    }
    if (context.state === 'suspended') {
      context.resume();
    }
    if (context.state === 'running') {
      events.forEach(function (name) { document.removeEventListener(name, unlock, true); });
    }
  }
  events.forEach(function (name) { document.addEventListener(name, unlock, true); });
})();
