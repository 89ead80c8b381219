// Each font name's SVG and CSS button in Chromium: the caption's computed font-family is the
// same in both, and its first family is the name itself. Every name's family is printed.
// Usage: node font_test.js SETS_FOLDER (one folder a name, with name.txt, b.svg and
// buttons.html).
const fs = require('fs');
const path = require('path');
const { chromium } = require('./node_modules/playwright-core');

const sets = process.argv[2];

(async () => {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
    const page = await browser.newPage();
    let failures = 0;
    for (const set of fs.readdirSync(sets).sort((a, b) => a - b)) {
        const folder = path.join(sets, set);
        const name = fs.readFileSync(path.join(folder, 'name.txt'), 'utf8');
        await page.goto('file://' + path.join(folder, 'buttons.html'));
        const svg = fs.readFileSync(path.join(folder, 'b.svg'), 'utf8');
        const result = await page.evaluate(({ svg }) => {
            // The first family of a computed list: a CSS string (with its escapes) or words.
            const first = list => {
                const m = /^\s*(["'])((?:\\[\s\S]|(?!\1)[^\\])*)\1/.exec(list);
                if (!m) return list.split(',')[0].trim();
                return m[2].replace(/\\([0-9a-fA-F]{1,6}) ?|\\([\s\S])/g,
                    (_, hex, c) => hex ? String.fromCodePoint(parseInt(hex, 16)) : c);
            };
            const css = getComputedStyle(document.querySelector('a.tessaro > span')).fontFamily;
            const holder = document.createElement('div');
            holder.innerHTML = svg;
            document.body.appendChild(holder);
            const group = holder.querySelector('g[font-family]');
            const fromSvg = group ? getComputedStyle(group).fontFamily : '';
            const parsed = group ? holder.querySelector('svg') !== null : false;
            return { css, svg: fromSvg, cssFirst: first(css), svgFirst: first(fromSvg), parsed };
        }, { svg });
        const ok = result.parsed && result.css === result.svg && result.cssFirst === name && result.svgFirst === name;
        console.log(`${ok ? 'ok  ' : 'FAIL'} ${JSON.stringify(name)}: CSS ${result.css} | SVG ${result.svg}`);
        if (!ok) ++failures;
    }
    await browser.close();
    if (failures) {
        console.log(`${failures} font name(s) differ`);
        process.exit(1);
    }
})().catch(e => { console.error(e); process.exit(1); });
