// A fault in the assets, as opposed to one in the packer.
export class Mistake extends Error {}

export function check(condition, reason) {
  if (!condition) throw new Mistake(reason);
}

// Runs `work`, putting `place` in front of the reason of any mistake it finds.
export function within(place, work) {
  try {
    return work();
  } catch (error) {
    throw error instanceof Mistake ? new Mistake(`${place}: ${error.message}`) : error;
  }
}

// For work by a library whose every failure is the asset's fault.
export function blamingAsset(work) {
  try {
    return work();
  } catch (error) {
    throw new Mistake(error.message);
  }
}

export function checkKeys(object, allowed) {
  for (const key of Object.keys(object)) {
    check(key === 'note' || allowed.includes(key), `unknown key "${key}"`);
  }
}
