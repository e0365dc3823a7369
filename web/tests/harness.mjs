// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: the built site served on a free loopback
// port, Debian's Chromium driven headless by Playwright, and the native
// command line to compare with.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const top = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.PORTCALC_SITE ?? join(top, 'build-web/site');
export const buildDir = process.env.PORTCALC_BUILD ?? join(top, 'build');
export const screenshots = join(top, 'build-web/screenshots');
export const exampleProfile = join(top, 'res/examples/rs125-race.portplan.json');
mkdirSync(screenshots, { recursive: true });

// The native portcalc-cli: stdout, stderr and status.
export function cli(...args) {
  // The C locale: '.' unless --decimal says otherwise, whatever the machine's settings.
  const run = spawnSync(join(buildDir, 'portcalc-cli'), args, { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C' } });
  return { out: run.stdout.trim(), err: run.stderr.trim(), status: run.status };
}

export function hostileTable() {
  return JSON.parse(execFileSync(join(buildDir, 'hostile_table'), { encoding: 'utf8', maxBuffer: 1 << 24 }));
}

function freePort() {
  return new Promise((done, fail) => {
    const server = createServer();
    server.on('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
  });
}

// Serves the site as scripts/web serve does; stopped by stop().
export async function serve() {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site], {
    stdio: 'ignore',
  });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(url)).ok) return { url, stop: () => server.kill() };
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error(`the site did not come up on ${url}`);
}

// Headless, and quiet: this machine has no network beyond the loopback.
export function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// A page as a user in `locale` opens it, ready to use.
export async function open(browser, url, { locale = 'de-DE', width = 1280, height = 800, hash = '', hasTouch = false } = {}) {
  const context = await browser.newContext({ locale, viewport: { width, height }, acceptDownloads: true, hasTouch });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(url + hash);
  await page.waitForSelector('body[data-ready]');
  return { context, page, problems };
}

// The text of the box that is open, and its caption; closed with Enter, as
// a user at the keyboard closes it.
export async function closeBox(page) {
  const box = page.locator('dialog[open]');
  await box.waitFor();
  const caption = await box.locator('.box-caption').textContent();
  const text = await box.locator('.box-text').textContent();
  const role = await box.getAttribute('role');
  await page.keyboard.press('Enter');
  await box.waitFor({ state: 'detached' });
  return { caption, text, role };
}

export const withoutIsolates = (text) => text.replace(/[\u2068\u2069]/g, '');

// The served site and a browser for the tests of one file: started before
// the first and stopped after the last.
export function siteInBrowser(before, after) {
  const shared = {};
  before(async () => {
    shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
  });
  return shared;
}

// Types the calculator's four entries as a user fills them in, by the
// labels of the German window.
export async function fillEntries(page, [stroke, rod, third, squish]) {
  await page.getByLabel('Hub in mm').fill(stroke);
  await page.getByLabel('Pleullänge in mm').fill(rod);
  await page.locator('#edtSteuer').fill(third);
  await page.getByLabel('Quetschspalte in mm (optional)').fill(squish);
}
