import { check, checkKeys, within } from './mistake.mjs';
import { number, oneOf, scale } from './values.mjs';

// In the order of ui::Ease.
const ease = oneOf({ linear: 0, quadIn: 1, quadOut: 2, sineInOut: 3, backOut: 4, bounceOut: 5 });

const ofAnything = ['x', 'y', 'width', 'height', 'scaleX', 'scaleY', 'rotation', 'alpha', 'visible', 'touchable'];
const ofKind = { image: ['fill'], clip: ['fill', 'playing', 'frame'], is: ['page'] };

// Splits keyframes into tracks of one number each, and cues.
export function packTransition(name, keyframes, component) {
  const tracks = [];
  const cues = [];
  let length = 0;
  for (const keyframe of keyframes) {
    checkKeys(keyframe, ['on', 'at', 'for', 'from', 'to', 'by', 'ease', 'times', 'yoyo', 'play', 'stop', 'label']);
    const at = number(keyframe.at ?? 0);
    length = Math.max(length, at + number(keyframe.for ?? 0) * number(keyframe.times ?? 1));
    if (keyframe.label) cues.push({ at, label: keyframe.label });
    for (const on of [keyframe.on].flat()) {
      const target = on ? component.find(on) : { kind: 'is', component };
      within(on ?? 'the component itself', () => {
        tracks.push(...tracksOf(keyframe, target).map((track) => ({ on, at, ...track })));
        const transition = keyframe.play ?? keyframe.stop;
        if (!transition) return;
        check(target.component?.layout.transitions?.[transition], `it has no transition "${transition}"`);
        cues.push({ on, at, transition, stops: 'stop' in keyframe });
      });
    }
  }
  if (keyframes.length === 0) return { name };
  const byStart = (one, other) => one.at - other.at;
  return { name, length, tracks: tracks.sort(byStart), cues: cues.sort(byStart) };
}

function tracksOf(keyframe, target) {
  const [from, to, by] = [keyframe.from, keyframe.to, keyframe.by].map(numbersOf);
  return Object.keys({ ...from, ...to, ...by }).map((property) => {
    check([...ofAnything, ...(ofKind[target.kind] ?? [])].includes(property), `"${property}" cannot be animated`);
    check(property in to || property in by, `"${property}" has a "from" but no "to" or "by"`);
    if (property === 'page') target.component.checkPage('c1', to.page);
    return {
      property, from: from[property], to: to[property], by: by[property], for: keyframe.for,
      times: keyframe.times, yoyo: keyframe.yoyo, ease: ease(keyframe.ease ?? 'quadOut'),
    };
  });
}

function numbersOf({ scale: both, ...values } = {}) {
  if (both !== undefined) [values.scaleX, values.scaleY] = scale(both);
  return Object.fromEntries(Object.entries(values).map(([key, value]) =>
    [key, number(typeof value === 'boolean' ? Number(value) : value)]));
}
