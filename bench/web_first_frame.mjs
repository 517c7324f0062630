// How fast the game's page starts in Debian's Chromium (headless, software WebGL), and which way
// of bringing its files loads faster. Needs the built page (cmake --build --preset web) and the
// browser driver (scripts/install_web_tests.sh):
//   node bench/web_first_frame.mjs [runs] [--desktop path/to/cooking]
// It prints, as medians of the runs, each with a fresh browser profile (nothing cached):
// - the time from the start of the page's navigation to the game's first drawn frame;
// - the download sizes of the page's files;
// - the time to fetch the resources as the one preloaded package the build makes, and as the
//   separate files it is made of (the other way a page could bring them), in parallel.
// With --desktop (and a display: Xvfb is enough) it also times the desktop game beside it, in
// turn in the same run: from its start to its first frame shown in a window (the line
// "first frame shown" its --verbose log writes, as bench/first_frame_bench waits for), with a
// fresh data folder each time. docs/web.md puts both side by side.
import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..');
const require = createRequire(path.join(root, 'tests/web/package.json'));
const puppeteer = require('puppeteer-core');
const { startServer } = await import(path.join(root, 'scripts/web/serve.mjs'));
const { chromiumArgs, DEVICES } = await import(path.join(root, 'tests/web/browser.mjs'));

const argv = process.argv.slice(2);
const desktop = argv.includes('--desktop') ? argv[argv.indexOf('--desktop') + 1] : null;
const runs = Number(argv.find((a) => /^\d+$/.test(a)) || 5);

// The desktop game's start to its first frame shown, in ms.
function desktopFirstFrame() {
  const data = mkdtempSync(path.join(os.tmpdir(), 'cooking-bench-data-'));
  return new Promise((resolve, reject) => {
    const started = performance.now();
    const child = spawn(desktop, ['--verbose', '--data', data, '--ads', 'nofill'], { stdio: ['ignore', 'ignore', 'pipe'] });
    let text = '';
    child.stderr.on('data', (chunk) => {
      text += chunk;
      if (text.includes('first frame shown')) {
        const ms = performance.now() - started;
        child.kill();
        child.once('exit', () => { rmSync(data, { recursive: true, force: true }); resolve(ms); });
      }
    });
    child.once('exit', (code) => { if (!text.includes('first frame shown')) reject(new Error(`${desktop} ended (${code}) before its first frame`)); });
  });
}
const buildDir = path.join(root, 'build/web');
const pageDir = path.join(buildDir, 'page');
const filesDir = path.join(buildDir, 'web-files');

function listFiles(dir, prefix = '') {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? listFiles(path.join(dir, e.name), `${prefix}${e.name}/`) : [`${prefix}${e.name}`]);
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// The page and, beside it, the package's files one by one (served from web-files/).
const server = await startServer(buildDir, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const files = listFiles(filesDir);

async function inBrowser(run) {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'cooking-bench-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: false,
                                           args: chromiumArgs(profile), defaultViewport: null });
  try {
    const page = await browser.newPage();
    await page.setViewport(DEVICES[0].viewport);
    return await run(page);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const firstFrame = [], packageFetch = [], filesFetch = [], desktopFrame = [];
for (let i = 0; i < runs; i++) {
  if (desktop) desktopFrame.push(await desktopFirstFrame());
  firstFrame.push(await inBrowser(async (page) => {
    await page.goto(`${base}page/`, { waitUntil: 'load' });
    await page.waitForFunction(() => window.cookingFirstFrame !== undefined, { timeout: 60000 });
    return page.evaluate(() => window.cookingFirstFrame);
  }));
  const [one, many] = await inBrowser(async (page) => {
    await page.goto(`${base}page/page.js`, { waitUntil: 'load' }); // the same site, without the game running
    return page.evaluate(async (names) => {
      let t = performance.now();
      await (await fetch('cooking.data', { cache: 'no-store' })).arrayBuffer();
      const package_ = performance.now() - t;
      t = performance.now();
      await Promise.all(names.map(async (n) => (await fetch(`../web-files/${encodeURI(n)}`, { cache: 'no-store' })).arrayBuffer()));
      return [package_, performance.now() - t];
    }, files);
  });
  packageFetch.push(one);
  filesFetch.push(many);
}
server.close();

const size = (name) => statSync(path.join(pageDir, name)).size;
console.log(`runs: ${runs}, Chromium headless, software WebGL, phone viewport 915x412 at 2.625`);
console.log(`first drawn frame after navigation start: median ${median(firstFrame).toFixed(0)} ms ` +
            `(${firstFrame.map((v) => v.toFixed(0)).join(', ')})`);
if (desktop)
  console.log(`desktop (${desktop}) first frame shown after process start: median ${median(desktopFrame).toFixed(0)} ms ` +
              `(${desktopFrame.map((v) => v.toFixed(0)).join(', ')})`);
for (const name of ['cooking.wasm', 'cooking.js', 'cooking-data.js', 'cooking.data', 'index.html', 'page.js',
                    'cooking-autoplay.wasm', 'cooking-autoplay.js'])
  console.log(`download ${name}: ${mb(size(name))}`);
console.log(`fetch the resources as one package: median ${median(packageFetch).toFixed(0)} ms`);
console.log(`fetch them as ${files.length} separate files: median ${median(filesFetch).toFixed(0)} ms`);
