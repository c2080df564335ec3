const prefix = 'tamboro/';

// Named texts in local storage. The methods that change one tell whether they succeeded.
export class Storage {
  // What this tab believes its saved texts to be. When one differs, another tab has played on,
  // and this one's game is out of date.
  #known = new Map();
  #onRefused;
  #onSuperseded;

  constructor({ onRefused, onSuperseded }) {
    this.#onRefused = onRefused;
    this.#onSuperseded = onSuperseded;
    addEventListener('storage', () => this.#isCurrent());
  }

  read(name) {
    const text = get(name);
    if (!this.#known.has(name)) this.#known.set(name, text);
    return text;
  }

  write(name, text) {
    if (!this.#isCurrent()) return false;
    if (!set(name, text)) {
      this.#onRefused();
      return false;
    }
    this.#known.set(name, text);
    return true;
  }

  append(name, text) {
    return set(name, (get(name) ?? '') + text);
  }

  sizeOf(name) {
    return new TextEncoder().encode(get(name) ?? '').length;
  }

  rename(name, newName) {
    if (!this.#isCurrent()) return false;
    if (!set(newName, get(name) ?? '')) {
      if (this.#known.has(name)) this.#onRefused();
      return false;
    }
    localStorage.removeItem(prefix + name);
    this.#known.delete(name);
    this.#known.delete(newName);
    return true;
  }

  #isCurrent() {
    const isCurrent = [...this.#known].every(([name, text]) => get(name) === text);
    if (!isCurrent) this.#onSuperseded();
    return isCurrent;
  }
}

// Where storage is refused, even naming `localStorage` throws.
function get(name) {
  try {
    return localStorage.getItem(prefix + name);
  } catch {
    return null;
  }
}

function set(name, text) {
  try {
    localStorage.setItem(prefix + name, text);
    return true;
  } catch {
    return false;
  }
}
