// The game's page in Debian's Chromium, headless, with touch at a phone's and a tablet's size:
// what a child with a browser meets. Serves the built page (build/web/page) on the loopback
// address and drives Chromium through puppeteer-core (scripts/install_web_tests.sh).
//   node tests/web/run.mjs PAGE_FOLDER [--only NAME]
// Prints one line per check and exits 1 when one failed.
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import process from 'node:process';
import puppeteer from 'puppeteer-core';
import { startServer } from '../../scripts/web/serve.mjs';
import { chromiumArgs, DEVICES } from './browser.mjs';
import { Game } from './game.mjs';

const args = process.argv.slice(2);
const pageFolder = args[0];
const only = args.includes('--only') ? args[args.indexOf('--only') + 1] : null;
if (!pageFolder) {
  console.error('usage: node tests/web/run.mjs PAGE_FOLDER [--only NAME]');
  process.exit(2);
}

let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  if (!ok) failures++;
  return ok;
}

// One fresh browser profile per case: its IndexedDB is the stored progress.
async function withBrowser(viewport, run) {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'cooking-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: false, // the flags below ask for headless mode themselves
    args: chromiumArgs(profile),
    defaultViewport: null,
    protocolTimeout: 240000,
  });
  try {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await run(new Game(page, baseUrl));
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

const CASES = {
  // The title screen drawn, its play button where the game puts it, sound running after the
  // tap on it, the level select after it, the browser's back and Escape as the back key.
  async title(device) {
    await withBrowser(device.viewport, async (game) => {
      await game.open('');
      await game.waitForScreen('MainScreen');
      await game.settle(3.5); // the title, the character and both buttons have arrived
      const shot = await game.canvasStats();
      check(shot.colours > 200, `${device.name}: the title screen is drawn`, `${shot.colours} colours`);
      check(Math.abs(shot.aspect - 1400 / 768) < 0.01, `${device.name}: the canvas keeps the art's proportions`,
            `${shot.width}x${shot.height} CSS px in a ${shot.windowWidth}x${shot.windowHeight} window`);
      const play = await game.node('MainScreen_PlayBtn.png');
      const match = await game.pictureMatches(play, 'MainScreen_PlayBtn.png');
      check(match.ok, `${device.name}: the play button is drawn where the game says`, match.detail);
      await game.tap(play);
      check(await game.waitForScreen('Level_Screen'), `${device.name}: a tap on play opens the level select`);
      // (Headless Chromium lets sound start without a touch, so only "running after it" is seen.)
      check((await game.audioState()) === 'running', `${device.name}: sound runs after the first tap`);
      await game.settle(1);
      await game.page.evaluate(() => history.back());
      check(await game.waitForScreen('MainScreen'), `${device.name}: the browser's back leads back to the title`);
      check(await game.page.evaluate(() => history.length >= 2 && location.href.includes('127.0.0.1')),
            `${device.name}: the page stays open after back`);
      await game.settle(3.5);
      await game.tap(await game.node('MainScreen_PlayBtn.png'));
      await game.waitForScreen('Level_Screen');
      await game.settle(1);
      await game.page.keyboard.press('Escape');
      check(await game.waitForScreen('MainScreen'), `${device.name}: Escape leads back to the title`);
      // Back on the title ends the game, as on a phone: the page goes back to where it came from.
      await game.settle(3.5);
      await game.page.keyboard.press('Escape');
      const left = await game.waitFor(async () => !game.page.url().startsWith(game.baseUrl), 30);
      check(left, `${device.name}: back on the title leaves the page`, game.page.url());
      game.checkNoErrors(check, device.name);
    });
  },

  // The autoplay plays the first level inside the page, which reports it; a reload keeps
  // what the level stored.
  async autoplay(device) {
    await withBrowser(device.viewport, async (game) => {
      await game.open('?autoplay=1');
      const result = await game.result(240);
      check(result && result.ok, `${device.name}: the autoplay plays level 1 to the end in the page`, result ? result.text : 'no result');
      const shown = await game.page.$eval('#report', (e) => !e.hidden && e.textContent);
      check(Boolean(shown) && shown.includes('level 1'), `${device.name}: the page shows the autoplay's result`, shown || 'nothing shown');
      const stored = (await game.state()).stored;
      check(stored && stored.isFirst === true && Object.keys(stored).some((k) => k.startsWith('SCV_CakeColor')),
            `${device.name}: the level stored its cake colours`, JSON.stringify(stored));
      await game.open('');
      await game.waitForScreen('MainScreen');
      const again = (await game.state()).stored;
      check(JSON.stringify(again) === JSON.stringify(stored), `${device.name}: a reload keeps what was stored`,
            JSON.stringify(again));
      // The level's labels ask for a font no free system has; the engine says once which one it
      // draws instead (docs/fonts.md), as on the desktop.
      game.checkNoErrors(check, device.name, [/font "Arial Rounded MT Bold" not found; using Quicksand Bold/]);
    });
  },

  // A level opened by a rewarded video stays open after a reload; the ad service's part is
  // played by the test through the page (?ads=script).
  async reward(device) {
    await withBrowser(device.viewport, async (game) => {
      await game.open('?ads=script');
      await game.waitForScreen('MainScreen');
      await game.adEvent('reward-loaded');
      await game.settle(3.5);
      await game.tap(await game.node('MainScreen_PlayBtn.png'));
      await game.waitForScreen('Level_Screen');
      await game.settle(2);
      check((await game.state()).stored.isLevelOpen4 === false, `${device.name}: level 4 waits for a video`);
      await game.tap(await game.node('LevelScreen_Level4.png'));
      await game.settle(1);
      await game.tap(await game.node('WatchBtn.png'));
      await game.settle(0.5);
      await game.adEvent('reward-earned');
      const opened = await game.waitFor(async () => (await game.state()).stored.isLevelOpen4 === true, 10);
      check(opened, `${device.name}: the reward opens level 4`);
      await game.open('?ads=script');
      await game.waitForScreen('MainScreen');
      check((await game.state()).stored.isLevelOpen4 === true, `${device.name}: a reload keeps level 4 open`);
      game.checkNoErrors(check, device.name);
    });
  },

  // Without a video service (the default) levels 4 and 5 are open, as when no video loaded.
  async noAds(device) {
    await withBrowser(device.viewport, async (game) => {
      await game.open('');
      await game.waitForScreen('MainScreen');
      await game.settle(3.5);
      await game.tap(await game.node('MainScreen_PlayBtn.png'));
      await game.waitForScreen('Level_Screen');
      await game.settle(2);
      const badges = (await game.nodes('VideoBtn.png')).filter((n) => n.shown);
      check(badges.length === 0, `${device.name}: no level waits for a video without an ad service`,
            `${badges.length} video badges shown`);
      game.checkNoErrors(check, device.name);
    });
  },

  // A damaged store starts fresh and keeps the damaged file beside it.
  async damagedStore(device) {
    await withBrowser(device.viewport, async (game) => {
      await game.open('');
      await game.waitForScreen('MainScreen');
      await game.page.evaluate(() => new Promise((resolve, reject) => {
        FS.writeFile('/data/settings.store', 'engine-store 1\nbool isLevelOpen4 tr');
        FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
      }));
      await game.open('');
      await game.waitForScreen('MainScreen');
      const state = await game.state();
      check(state.stored.isFirst === true && state.stored.isLevelOpen4 === false,
            `${device.name}: a damaged store starts fresh`, JSON.stringify(state.stored));
      const files = await game.page.evaluate(() => FS.readdir('/data'));
      const kept = files.includes('settings.store.corrupt-1') &&
        (await game.page.evaluate(() => FS.readFile('/data/settings.store.corrupt-1', { encoding: 'utf8' })))
          .includes('isLevelOpen4 tr');
      check(kept, `${device.name}: the damaged file is kept`, files.join(' '));
      await game.open('');
      await game.waitForScreen('MainScreen');
      const later = await game.page.evaluate(() => FS.readdir('/data'));
      check(later.includes('settings.store.corrupt-1') && !later.includes('settings.store.corrupt-2'),
            `${device.name}: the fresh store and the kept file survive a reload`, later.join(' '));
      // The damaged store is reported on the console once, as the desktop reports it.
      game.checkNoErrors(check, device.name, [/store: settings file/]);
    });
  },
};

const server = await startServer(pageFolder, 0);
const baseUrl = `http://127.0.0.1:${server.address().port}/`;
try {
  for (const device of DEVICES) {
    for (const [name, run] of Object.entries(CASES)) {
      if (only && only !== name) continue;
      // The long cases once, at phone size, where the issue asks for them.
      if (device.name !== 'phone' && (name === 'autoplay' || name === 'damagedStore' || name === 'reward')) continue;
      const started = Date.now();
      try {
        await run(device);
      } catch (e) {
        check(false, `${device.name}: ${name}`, e.stack || String(e));
      }
      console.log(`     ${device.name} ${name}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
    }
  }
} finally {
  server.close();
}
console.log(failures ? `web: ${failures} check(s) failed` : 'web: every check passed');
process.exit(failures ? 1 : 0);
