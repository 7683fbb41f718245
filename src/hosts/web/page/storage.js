import { tellPlayer } from './system.js';

const PREFIX = 'rampiro.';

/** Stores in the browser's local storage. Where that is denied or full, they last until the page is left. */
export class Storage {
  #unsaved = new Map();
  #hasWarned = false;

  read(name) {
    try {
      return this.#unsaved.get(name) ?? localStorage.getItem(PREFIX + name);
    } catch {
      return null;
    }
  }

  write(name, text) {
    try {
      localStorage.setItem(PREFIX + name, text);
      this.#unsaved.delete(name);
    } catch {
      this.#unsaved.set(name, text);
      this.#warnOnce();
    }
  }

  setAside(name) {
    const aside = `${name}.unreadable-${Date.now()}`;
    this.write(aside, this.read(name));
    this.write(name, '{}');
    tellPlayer(`Cannot read the store ${name}; it is kept as ${PREFIX}${aside}`);
  }

  #warnOnce() {
    if (!this.#hasWarned) {
      this.#hasWarned = true;
      tellPlayer('This browser does not let the game save: your records will last until you leave the page.');
    }
  }
}
