// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Size and speed of the site, as the README states them (scripts/web
// measure): the compressed size of everything a first visit loads, the time
// from opening the page to the first result, and how long an edit of a
// 10-port plan takes to be computed and laid out again.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, open, serve, site } from './harness.mjs';

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}
let raw = 0;
let compressed = 0;
for (const file of files(site)) {
  const bytes = readFileSync(file);
  raw += bytes.length;
  compressed += gzipSync(bytes, { level: 9 }).length;
  if (/\.(wasm|js)$/.test(file)) console.log(`  ${relative(site, file)}: ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} gzipped`);
}
console.log(`site: ${raw} bytes, ${compressed} bytes gzipped (goal: at most 1 MB compressed)`);

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const server = await serve();
const browser = await launch();
try {
  // A user's first calculation, typed the moment the page is ready: done
  // in the page, so the test driver's round trips do not count.
  const firsts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ locale: 'de-DE' });
    await context.addInitScript(() => {
      new MutationObserver((_, observer) => {
        if (!document.body?.dataset.ready) return;
        observer.disconnect();
        const entries = { edtHub: '54,5', edtPleul: '110', edtSteuer: '190', edtSquish: '1,2' };
        for (const [id, text] of Object.entries(entries)) document.getElementById(id).value = text;
        document.getElementById('btnBerechnen').click();
        window.firstResult = { text: document.getElementById('lblErgebnis').textContent, at: performance.now() };
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
    });
    const page = await context.newPage();
    await page.goto(server.url);
    const first = await (await page.waitForFunction(() => window.firstResult)).jsonValue();
    if (first.text !== '29,4772663696821') throw new Error(`first result ${first.text}`);
    firsts.push(first.at);
    await context.close();
  }
  console.log(`first result: ${median(firsts).toFixed(0)} ms after opening the page, median of 5 fresh visits (goal: within 1000 ms)`);

  const { page } = await open(browser, server.url, { hash: '#plan' });
  // The example and five more ports: a 10-port plan.
  await page.evaluate(() => {
    const add = document.getElementById('plan-add');
    for (let i = 0; i < 5; ++i) add.click();
  });
  const times = await page.evaluate(async () => {
    const results = [];
    for (let i = 0; i < 60; ++i) {
      const cell = document.querySelectorAll('#plan tbody tr')[0].cells[4];
      cell.focus();
      cell.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      const input = cell.querySelector('input');
      input.value = String(36 + (i % 8) * 0.5 + 0.25);
      const start = performance.now();
      input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      document.body.getBoundingClientRect();  // style and layout of the new table, totals and diagrams
      const laidOut = performance.now();
      await new Promise((frame) => requestAnimationFrame(() => frame()));
      results.push([laidOut - start, performance.now() - start]);
    }
    return results;
  });
  const rows = await page.locator('#plan tbody tr').count();
  console.log(`edit in a ${rows}-port plan: computed and laid out in ${median(times.map((t) => t[0])).toFixed(2)} ms ` +
    `(median of ${times.length}; goal: within 16 ms), next frame after ${median(times.map((t) => t[1])).toFixed(2)} ms`);
} finally {
  await browser.close();
  server.stop();
}
