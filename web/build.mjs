// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the site from the sources and the WebAssembly core:
//   node web/build.mjs CORE_DIR OUT_DIR
// CORE_DIR holds portcalc-core.mjs and .wasm (the wasm build). The same
// sources give the same files: no time stamps, the version is a hash of
// the contents.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const web = dirname(fileURLToPath(import.meta.url));
const top = resolve(web, '..');
const [coreDir, outDir] = process.argv.slice(2).map((p) => resolve(p));
if (!coreDir || !outDir) {
  console.error('usage: node web/build.mjs CORE_DIR OUT_DIR');
  process.exit(2);
}

rmSync(outDir, { recursive: true, force: true });
mkdirSync(join(outDir, 'icons'), { recursive: true });

await build({
  entryPoints: [join(web, 'src/main.ts')],
  bundle: true,
  format: 'esm',
  target: 'es2022',
  minify: true,
  legalComments: 'none',
  outfile: join(outDir, 'app.js'),
  alias: { 'portcalc-core': join(coreDir, 'portcalc-core.mjs') },
  plugins: [
    {
      name: 'project-texts',
      setup(b) {
        const files = {
          'portcalc-plan-translations': join(top, 'planwin/translations/portcalc-plan_de.ts'),
          'portcalc-example-profile': join(top, 'res/examples/rs125-race.portplan.json'),
        };
        b.onResolve({ filter: /^portcalc-(plan-translations|example-profile)$/ }, (args) => ({
          path: files[args.path],
          namespace: 'project-text',
        }));
        b.onLoad({ filter: /.*/, namespace: 'project-text' }, (args) => ({
          contents: readFileSync(args.path, 'utf8'),
          loader: 'text',
        }));
      },
    },
  ],
  logLevel: 'warning',
});

const copies = [
  [join(coreDir, 'portcalc-core.wasm'), 'portcalc-core.wasm'],
  [join(web, 'static/index.html'), 'index.html'],
  [join(web, 'static/style.css'), 'style.css'],
  [join(web, 'static/manifest.webmanifest'), 'manifest.webmanifest'],
  [join(top, 'res/logo.jpg'), 'logo.jpg'],
  [join(top, 'res/logo@2x.jpg'), 'logo@2x.jpg'],
  [join(top, 'res/icons/hicolor/scalable/apps/org.portcalc.Portcalc.svg'), 'icons/portcalc.svg'],
  [join(top, 'res/icons/hicolor/256x256/apps/org.portcalc.Portcalc.png'), 'icons/portcalc-256.png'],
  [join(top, 'res/icons/hicolor/128x128/apps/org.portcalc.Portcalc.png'), 'icons/portcalc-128.png'],
  [join(top, 'res/examples/rs125-race.portplan.json'), 'examples/rs125-race.portplan.json'],
];
mkdirSync(join(outDir, 'examples'), { recursive: true });
for (const [from, to] of copies) copyFileSync(from, join(outDir, to));

// Everything but the worker itself, sorted, and the address of the page.
function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [relative(outDir, path)];
  });
}
const list = files(outDir).sort();
const hash = createHash('sha256');
for (const file of list) hash.update(file).update('\0').update(readFileSync(join(outDir, file)));
const site = { version: hash.digest('hex').slice(0, 16), files: ['./', ...list] };
const worker = readFileSync(join(web, 'static/sw.js'), 'utf8').replace(
  /\/\* the build puts the site here \*\/ \{[^}]*\}/,
  JSON.stringify(site),
);
if (!worker.includes(site.version)) throw new Error('sw.js: the place for the site list is gone');
writeFileSync(join(outDir, 'sw.js'), worker);
console.log(`site ${site.version}: ${list.length + 1} files in ${relative(process.cwd(), outDir) || '.'}`);
