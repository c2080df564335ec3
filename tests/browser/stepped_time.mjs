// Runs in the page before its own scripts. It gives the page playtest's date and seed, and frames
// of exactly a sixtieth of a second that pass only when asked to, however busy the machine is.
export function steppedTime() {
  const startDate = Date.UTC(2026, 0, 15, 12);
  let frame = 0;
  let refreshes = 0;
  let waiting = [];

  performance.now = () => (frame * 1000) / 60;
  Date.now = () => startDate + Math.floor(performance.now());
  crypto.getRandomValues = (numbers) => numbers.fill(1);
  window.requestAnimationFrame = (callback) => waiting.push(callback);

  // A frame in which no time passes.
  function refresh() {
    const callbacks = waiting;
    waiting = [];
    refreshes += 1;
    for (const callback of callbacks) callback((refreshes * 1000) / 60);
  }

  window.steppedTime = {
    refresh,
    isRunning: () => waiting.length > 0,
    async runTo(lastFrame) {
      while (frame < lastFrame) {
        frame += 1;
        refresh();
        // Pictures are decoded only between tasks.
        if (frame % 20 === 0) await new Promise((resolve) => setTimeout(resolve));
      }
    },
  };
}
