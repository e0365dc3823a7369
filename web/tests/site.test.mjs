// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site as a whole: it works offline once opened, every control has a
// name a screen reader says, and it fits a phone. Writes the screenshots
// (build-web/screenshots/) that are looked at before a release.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { cli, fillEntries, open, screenshots, serve, siteInBrowser } from './harness.mjs';

const site = siteInBrowser(before, after);

test('offline after the first visit: the page reloads and both tools still work', async () => {
  const { context, page } = await open(site.browser, site.server.url, { width: 360, height: 740 });
  await page.locator('#offline').filter({ hasText: 'Offline bereit' }).waitFor();
  await context.setOffline(true);
  site.server.stop();  // and the server is gone too
  try {
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await fillEntries(page, ['54,5', '110', '190', '1,2']);
    await page.getByRole('button', { name: 'Berechnen' }).click();
    const expected = cli('--decimal', ',', '--stroke', '54,5', '--rod', '110', '--timing', '190', '--squish', '1,2');
    assert.equal(await page.locator('#lblErgebnis').textContent(), expected.out);
    await page.getByRole('link', { name: 'Kanalplan' }).click();
    assert.equal(await page.getByRole('grid').locator('tbody tr').count(), 5);
    await page.goto(`${site.server.url}#plan`);  // opened afresh at the plan's address
    await page.waitForSelector('body[data-ready]');
    assert.equal(await page.getByRole('grid').locator('tbody tr').count(), 5);
  } finally {
    site.server = await serve();
  }
});

// Every control a user reaches, as the accessibility tree has it.
async function unnamedControls(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const controls = new Set(['button', 'textbox', 'combobox', 'radio', 'checkbox', 'link', 'menuitem', 'spinbutton']);
  return nodes
    .filter((n) => !n.ignored && controls.has(n.role?.value) && !String(n.name?.value ?? '').trim())
    .map((n) => `${n.role.value} ${n.backendDOMNodeId}`);
}

test('every control has an accessible name, in both languages', async () => {
  for (const locale of ['de-DE', 'en-US']) {
    const { page } = await open(site.browser, site.server.url, { locale });
    await page.getByRole('button', { name: 'Tool' }).click();  // a menu open: its items too
    assert.deepEqual(await unnamedControls(page), [], `${locale} calculator`);
    await page.keyboard.press('Escape');
    await page.goto(`${site.server.url}#plan`);
    await page.waitForSelector('body[data-ready]');
    await page.getByRole('gridcell').first().focus();
    await page.keyboard.press('Enter');  // a cell being edited
    assert.deepEqual(await unnamedControls(page), [], `${locale} plan`);
  }
});

test('both pages at a desktop and a phone size, in both languages', async () => {
  for (const [locale, language] of [['de-DE', 'de'], ['en-US', 'en']]) {
    for (const [width, height] of [[1280, 800], [360, 740]]) {
      for (const pageName of ['calculator', 'plan']) {
        const { page } = await open(site.browser, site.server.url, { locale, width, height, hash: `#${pageName}` });
        if (pageName === 'calculator') {
          const fields = page.locator('input.entry');
          for (const [i, text] of ['54,5', '110', '190', '1,2'].entries()) await fields.nth(i).fill(language === 'de' ? text : text.replace(',', '.'));
          await page.locator('#btnBerechnen').click();
          assert.notEqual(await page.locator('#lblErgebnis').textContent(), '');
        }
        // Nothing sticks out sideways: the table scrolls in its own box.
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
          `${pageName} ${width} ${language} is wider than the screen`);
        await page.screenshot({ path: join(screenshots, `${pageName}-${language}-${width}x${height}.png`), fullPage: true });
      }
    }
  }
});
