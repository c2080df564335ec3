// What the page says in its own words. They are in index.html.
const { dataset } = document.body;
const noticeMilliseconds = 8000;

export const isStopped = () => dataset.state === 'failed' || dataset.state === 'superseded';

export function showStage() {
  if (!isStopped()) dataset.state = 'playing';
}

export function showSuperseded() {
  dataset.state = 'superseded';
}

export function fail(reason) {
  console.error(reason);
  window.showFailure();
}

let hasSaidCannotSave = false;

export function sayCannotSave() {
  if (hasSaidCannotSave) return;
  hasSaidCannotSave = true;
  const notice = document.getElementById('cannot-save');
  notice.hidden = false;
  setTimeout(() => notice.remove(), noticeMilliseconds);
}
