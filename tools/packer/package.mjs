import path from 'node:path';
import { Component } from './component.mjs';
import { filesBelow, readJson } from './files.mjs';
import { check, checkKeys, within } from './mistake.mjs';
import { Pictures } from './pictures.mjs';

// A folder of layouts under a manifest.
export class Package {
  #components = new Map();

  constructor(manifestFile, shared) {
    const folder = path.dirname(manifestFile);
    const { name, id } = readJson(manifestFile);
    Object.assign(this, { name, id, fonts: shared.fonts, pictures: new Pictures(folder, shared) });
    this.layouts = filesBelow(folder, /\.json$/)
      .filter((file) => file !== manifestFile)
      .map((file) => ({ file, layout: readJson(file) }));
    for (const { file, layout } of this.layouts) within(file, () => this.#add(file, layout));
  }

  component(name) {
    check(this.#components.has(name), `there is no component "${name}"`);
    return this.#components.get(name);
  }

  // In ascending order of URL.
  get components() {
    return [...this.#components.values()].sort((one, other) => (one.url < other.url ? -1 : 1));
  }

  pack() {
    return {
      items: this.components.map((component) =>
        within(`${component.file}: ${component.name}`, () => component.pack())),
    };
  }

  #add(file, layout) {
    checkKeys(layout, ['components', 'level', 'question', 'hint', 'explanation']);
    for (const [name, design] of Object.entries(layout.components ?? {})) {
      const component = within(name, () => new Component(name, design, file, this));
      for (const other of this.#components.values()) {
        check(other.name !== name && other.url !== component.url,
          `${name} has the name or id of a component in ${other.file}`);
      }
      this.#components.set(name, component);
    }
  }
}
