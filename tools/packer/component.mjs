import { digest } from './files.mjs';
import { check, within } from './mistake.mjs';
import { defaults, kindOf, packProperties } from './properties.mjs';
import { spellOut } from './shorthand.mjs';
import { packTransition } from './transitions.mjs';
import { inEnglish } from './values.mjs';

const stageSize = [750, 1334];

// One component of a layout file: answers questions about itself, and packs itself.
export class Component {
  constructor(name, layout, file, owner) {
    Object.assign(this, { name, file, owner, layout: spellOut(layout) });
    const id = layout.id ?? `m${digest(name).slice(0, 7)}`;
    check(/^[0-9a-z]{8}$/.test(id), `the id "${id}" is not eight letters and digits`);
    this.url = `ui://${owner.id}${id}`;
    this.className = layout.class ?? `UI_${name}`;
    this.controllers = Object.entries(this.layout.controllers ?? {}).map(([controller, pages]) =>
      ({ name: controller, pages: pages.pages ?? pages, start: pages.start ?? 0 }));
  }

  // What its children's properties may ask for.
  words(text) { return this.owner.fonts.show(text, this.file); }
  picture(name) { return this.owner.pictures.pack(name, this.file); }
  component(name) { return this.owner.component(name); }

  get children() { return this.layout.children; }
  get size() { return this.layout.size ?? this.#boxOf(this.layout.picture)?.size ?? stageSize; }

  // The child at a dotted path: its kind and, if it is an instance, its component.
  find(path) {
    const [name, ...deeper] = path.split('.');
    const child = [...this.children, ...this.layout.scenery].find((each) => each.name === name);
    check(child, `${this.name} has no child "${name}"`);
    const component = child.is && this.component(child.is);
    if (deeper.length === 0) return { kind: kindOf(child), component };
    check(component, `"${name}" has no children`);
    return component.find(deeper.join('.'));
  }

  checkPage(controller, page) {
    const pages = this.controllers.find(({ name }) => name === controller)?.pages;
    check(page >= 0 && page < pages, `${this.name} has no page ${page} of a controller "${controller}"`);
    return page;
  }

  pack() {
    const {
      id, class: className, behaviour, base, controllers, children, transitions = {}, autoPlay, picture,
      scenery, payoff, whilePressed, pressedOn, drawingOrder, ...own
    } = this.layout;
    check([undefined, 'button', 'slider', 'progress bar'].includes(base), `unknown base "${base}"`);
    check(!autoPlay || transitions[autoPlay], `there is no transition "${autoPlay}" to play`);
    const names = [...children, ...scenery].map(({ name }) => name);
    check(new Set(names).size === names.length, 'two children have the same name');
    if (pressedOn) this.find(pressedOn);
    if (drawingOrder) this.#checkDrawingOrder(drawingOrder);
    if (base === 'slider') this.find('grip');
    if (base === 'slider' || base === 'progress bar') this.find(names.includes('bar_v') ? 'bar_v' : 'bar');
    const solid = String(this.size) !== String(stageSize);
    return {
      item: this.name, url: this.url, base, autoPlay, pressedOn, drawingOrder, controllers: this.controllers,
      ...packProperties('is', { solid, ...own, size: this.size }, this),
      scenery: scenery.map((part) => within(part.name, () => this.#packScenery(part))),
      children: children.map((child) => within(child.name, () => this.#packChild(child))),
      transitions: Object.entries({ ...transitions, payoff, whilePressed })
        .filter(([, keyframes]) => keyframes).map(([name, keyframes]) =>
        within(`transition ${name}`, () => packTransition(name, keyframes, this))),
    };
  }

  // The children are bound in their own order; this one draws them, back to front.
  #checkDrawingOrder(order) {
    const children = this.children.map(({ name }) => name);
    const missing = children.filter((name) => !order.includes(name));
    check(missing.length === 0, `the drawing order leaves out ${missing.join(', ')}`);
    check(order.length === children.length, 'the drawing order names each child once, and nothing else');
  }

  #boxOf(picture) {
    if (!picture) return undefined;
    const [x, y, ...size] = this.picture(inEnglish(picture)).box;
    return { at: [x, y], size };
  }

  #packScenery({ above, ...part }) {
    check(!above || this.children.some(({ name }) => name === above), `there is no child "${above}" to lie on`);
    check(['image', 'clip', 'graph', 'text'].includes(kindOf(part)), 'scenery is an image, clip, graph or text');
    return { ...this.#packChild(part), above };
  }

  #packChild({ name, stretch, pages, byPage, ...given }) {
    check(/^\w+$/.test(name ?? ''), 'a child needs a name of letters and digits');
    const kind = kindOf(given);
    check(kind, 'it has no kind');
    const { is, ...properties } = given;
    const target = { kind, component: is && this.component(is) };
    if (kind === 'clip') {
      properties.frames = properties.clip;
      delete properties.clip;
    }
    if (kind === 'group') given.group.forEach((member) => this.find(member));
    const place = this.#defaultPlace(target, properties);
    return {
      name, kind, url: target.component?.url, stretch,
      ...this.#packChanges(target, { ...defaults[kind], ...place, ...properties }),
      pages: pages && Object.entries(pages).map(([controller, shown]) =>
        ({ controller, pages: [shown].flat().map((page) => this.checkPage(controller, page)) })),
      byPage: byPage && Object.entries(byPage).map(([controller, looks]) => {
        const count = this.controllers.find((each) => each.name === controller)?.pages;
        check(looks.length === count, `byPage needs one entry for each page of "${controller}"`);
        return { controller, looks: looks.map((look) => this.#packChanges(target, look)) };
      }),
    };
  }

  #defaultPlace({ kind, component }, { image, frames }) {
    if (kind === 'is') {
      // A picture drawn in stage coordinates puts its one-picture component there.
      const box = image ? this.#boxOf(image) : component.#boxOf(component.layout.picture);
      const sized = image && !component.layout.size && !inEnglish(image).startsWith('stock:');
      return { at: box?.at, size: sized ? box.size : undefined };
    }
    if (image && image === this.layout.picture) return { size: this.size };
    return this.#boxOf(image ?? frames?.[0]) ?? { size: this.size };
  }

  // The keys of a child; for an instance, also its pages and what it changes inside itself.
  #packChanges({ kind, component }, changes) {
    if (kind !== 'is') return packProperties(kind, changes, this);
    const { page, set = {}, image, ...properties } = changes;
    check(!image || component.layout.picture, `${component.name} is not a one-picture component`);
    const inside = Object.entries(image ? { [component.children[0].name]: { image }, ...set } : set);
    return {
      ...packProperties(kind, properties, this),
      page: page && Object.entries(page).map(([controller, number]) =>
        ({ controller, page: component.checkPage(controller, number) })),
      set: inside.length === 0 ? undefined : inside.map(([path, inner]) =>
        within(path, () => ({ path, ...this.#packChanges(component.find(path), inner) }))),
    };
  }
}
