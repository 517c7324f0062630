// Turns one catalogue row into one SVG document of the picture's size: each layer is an icon of
// the Fluent Emoji Flat set or one of our own drawings, fitted into its box, then cropped,
// turned, mirrored, tinted and faded as the row says. Layers are painted in order.
import fs from 'node:fs';
import path from 'node:path';

// The icon set: name -> { body, width, height }, aliases resolved (with their mirroring).
export function loadIcons(file) {
  const set = JSON.parse(fs.readFileSync(file, 'utf8'));
  const w = set.width || 16, h = set.height || 16;
  const lookup = (name) => {
    const icon = set.icons[name];
    if (icon) return { body: icon.body, width: icon.width || w, height: icon.height || h, hFlip: false };
    const alias = (set.aliases || {})[name];
    if (!alias) return null;
    const parent = lookup(alias.parent);
    return parent && { ...parent, hFlip: parent.hFlip !== Boolean(alias.hFlip) };
  };
  return lookup;
}

// Our own drawings: Resources/art/drawings/NAME.svg, read once each.
export function drawingReader(folder) {
  const cache = new Map();
  return (name) => {
    if (!cache.has(name)) {
      const file = path.join(folder, `${name}.svg`);
      let found = null;
      if (/^[A-Za-z0-9_-]+$/.test(name) && fs.existsSync(file)) {
        const text = fs.readFileSync(file, 'utf8');
        const open = /<svg\b[^>]*>/.exec(text);
        const close = text.lastIndexOf('</svg>');
        const vb = open && /viewBox="([^"]+)"/.exec(open[0]);
        const box = vb && vb[1].trim().split(/[\s,]+/).map(Number);
        if (box && box.length === 4 && close > open.index)
          found = { body: text.slice(open.index + open[0].length, close), box, hFlip: false };
      }
      cache.set(name, found);
    }
    return cache.get(name);
  };
}

const hex = (c) => [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16) / 255);
const toHex = (v) => '#' + v.map((x) => Math.round(Math.min(1, Math.max(0, x)) * 255).toString(16).padStart(2, '0')).join('');
const fullHex = (c) => (c.length === 4 ? '#' + [...c.slice(1)].map((d) => d + d).join('') : c);

// Colourise: the colour keeps its lightness and takes the tint's hue, mixed in by `amount`.
function tinted(colour, tint, amount) {
  const c = hex(fullHex(colour)), t = hex(tint);
  const light = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  const tLight = 0.2126 * t[0] + 0.7152 * t[1] + 0.0722 * t[2] || 0.01;
  // Dark parts get a darker tint, light parts go towards white, the middle is the tint itself.
  const shade = light <= tLight ? t.map((x) => x * light / tLight)
                                : t.map((x) => x + (1 - x) * (light - tLight) / (1 - tLight || 1));
  return toHex(c.map((x, i) => x + (shade[i] - x) * amount));
}

function recolour(body, layer) {
  let out = body;
  if (layer.color) out = out.replace(/currentColor/g, layer.color);
  if (layer.tint)
    out = out.replace(/((?:fill|stroke|stop-color|flood-color)=")(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3})(")/g,
                      (_, a, c, b) => a + tinted(c, layer.tint, layer.tintAmount) + b);
  return out;
}

// Every id of a layer gets the layer's prefix, so two layers' gradients never collide.
function prefixIds(body, prefix) {
  return body.replace(/\bid="([^"]+)"/g, `id="${prefix}$1"`)
             .replace(/url\(#([^)]+)\)/g, `url(#${prefix}$1)`)
             .replace(/href="#([^"]+)"/g, `href="#${prefix}$1"`);
}

const ALIGN = { center: 'xMidYMid', top: 'xMidYMin', bottom: 'xMidYMax', left: 'xMinYMid', right: 'xMaxYMid' };
const n = (v) => Number(v.toFixed(3));

// The SVG text of a picture, or { error }.
export function composePicture(entry, size, icons, drawings) {
  const parts = [];
  for (const [i, layer] of entry.layers.entries()) {
    let src;
    if (layer.kind === 'icon') {
      const icon = icons(layer.source);
      if (!icon) return { error: `${entry.where}: the icon set has no '${layer.source}'` };
      src = { body: icon.body, box: [0, 0, icon.width, icon.height], hFlip: icon.hFlip };
    } else {
      src = drawings(layer.source);
      if (!src) return { error: `${entry.where}: no drawing Resources/art/drawings/${layer.source}.svg` };
    }
    let [vx, vy, vw, vh] = src.box;
    if (layer.crop) [vx, vy, vw, vh] = [vx + layer.crop[0] * vw, vy + layer.crop[1] * vh, layer.crop[2] * vw, layer.crop[3] * vh];
    const [bx, by, bw, bh] = [layer.box[0] * size.width, layer.box[1] * size.height, layer.box[2] * size.width, layer.box[3] * size.height];
    const cx = bx + bw / 2, cy = by + bh / 2;
    const flipX = layer.flipX !== src.hFlip;
    const turns = [];
    if (layer.rotate) turns.push(`rotate(${n(layer.rotate)} ${n(cx)} ${n(cy)})`);
    if (flipX || layer.flipY) turns.push(`translate(${n(cx)} ${n(cy)}) scale(${flipX ? -1 : 1} ${layer.flipY ? -1 : 1}) translate(${n(-cx)} ${n(-cy)})`);
    const fit = layer.stretch ? 'none' : `${ALIGN[layer.align]} meet`;
    const body = prefixIds(recolour(src.body, layer), `l${i}-`);
    parts.push(`<g${turns.length ? ` transform="${turns.join(' ')}"` : ''}${layer.opacity < 1 ? ` opacity="${layer.opacity}"` : ''}>` +
               `<svg x="${n(bx)}" y="${n(by)}" width="${n(bw)}" height="${n(bh)}" viewBox="${n(vx)} ${n(vy)} ${n(vw)} ${n(vh)}" ` +
               `preserveAspectRatio="${fit}" overflow="hidden">${body}</svg></g>`);
  }
  return {
    svg: `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${size.width}" ` +
         `height="${size.height}" viewBox="0 0 ${size.width} ${size.height}">${parts.join('')}</svg>\n`,
  };
}
