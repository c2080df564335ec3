import { checkKeys } from './mistake.mjs';

// Writes out what a component's layout says in short.
export function spellOut(layout) {
  const { child, image, tail, backdrop, ...component } = layout;
  component.children = [...(component.children ?? [])];
  component.scenery = [...(backdrop ? [{ name: 'backdrop', image: backdrop }] : []), ...(component.scenery ?? [])];
  if (child) {
    component.picture = image;
    component.children.push({ name: child, image, at: [0, 0], stretch: true });
  }
  const tailChildren = tail ? tailOf(typeof tail === 'string' ? { group: tail } : tail) : [];
  component.children.push(...tailChildren);
  // The marks and the blocker stay in front of whatever the level reorders.
  if (component.drawingOrder) {
    component.drawingOrder = [...component.drawingOrder, ...tailChildren.map(({ name }) => name)];
  }
  if (typeof component.transitions === 'string') {
    component.transitions = Object.fromEntries(component.transitions.split(' ').map((name) => [name, []]));
  }
  if (component.base === 'button') {
    component.dip ??= true;
    component.controllers = { button: 2, ...component.controllers };
  }
  return component;
}

function tailOf(tail) {
  checkKeys(tail, ['group', 'wrong', 'right', 'blocker']);
  const mark = (name, is, own = {}) => ({ name, is, ...(own.at ? {} : { centre: [375, 795] }), ...own });
  return [
    mark('n116', 'wrongComp', tail.wrong),
    mark('n117', 'rightComp', tail.right),
    { name: 'n151', graph: 'none', visible: false, ...tail.blocker },
    { name: tail.group, group: [] },
  ];
}
