export const fontFamilies = 'latin, chinese, system-ui, sans-serif';

export async function download(file) {
  const response = await fetch(file);
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  return response;
}

export async function downloadJson(file) {
  return (await download(file)).json();
}

export function loadFonts() {
  return Promise.all(['latin', 'chinese'].map(async (name) => {
    const bytes = await (await download(`${name}.woff2`)).arrayBuffer();
    document.fonts.add(await new FontFace(name, bytes).load());
  }));
}
