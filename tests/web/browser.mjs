// How the browser tests start Debian's Chromium, and the screens they emulate.
import process from 'node:process';

// Headless, software drawing, nothing fetched by the browser itself, a fresh profile each time.
// The sandbox needs an unprivileged user: only a run as root goes without it.
export function chromiumArgs(profileDir) {
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profileDir}`,
    // WebGL on the software renderer when there is no GPU.
    '--enable-unsafe-swiftshader',
    // A container's small /dev/shm would make the renderer crash on the game's large canvas.
    '--disable-dev-shm-usage',
  ];
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// Landscape, as the game is played; touch on, so taps arrive as touches. The tablet is a 10-inch
// one of 1920x1200 pixels.
export const DEVICES = [
  {
    name: 'phone',
    viewport: { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true },
  },
  {
    name: 'tablet',
    viewport: { width: 1280, height: 800, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true, isLandscape: true },
  },
];
