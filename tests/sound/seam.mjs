// How sharply a looping sound turns where its end runs into its start.
const peakOf = (samples) => samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
const stepsOf = (samples) => samples.slice(1).map((sample, index) => sample - samples[index]);

export const seamAllowance = 1.5;

/**
 * A cut would be a kink, sharper than any in the sound just before it. Gives the sharpest bend at
 * the seam over the sharpest in the 500 samples before it: a clean loop stays within the allowance.
 */
export function seamSharpness(end, start) {
  const bends = stepsOf(stepsOf([...end.slice(-500), ...start.slice(0, 2)]));
  return peakOf(bends.slice(-2)) / peakOf(bends.slice(0, -2));
}
