// Keeps what recent frames used, within a budget. What the last frame used is never dropped.
export class FrameCache {
  #entries = new Map();
  #cost = 0;
  #frame = 0;

  // `make` gives an object with a `cost`, and perhaps a `free` method.
  get(key, make) {
    let entry = this.#entries.get(key);
    if (!entry) {
      entry = make();
      this.#entries.set(key, entry);
      this.#cost += entry.cost;
    }
    entry.usedIn = this.#frame;
    return entry;
  }

  endFrame(budget) {
    if (this.#cost > budget) {
      const unused = [...this.#entries].filter(([, entry]) => entry.usedIn < this.#frame);
      for (const [key, entry] of unused.sort(([, a], [, b]) => a.usedIn - b.usedIn)) {
        if (this.#cost <= budget) break;
        this.#entries.delete(key);
        this.#cost -= entry.cost;
        entry.free?.();
      }
    }
    this.#frame += 1;
  }
}
