// Debian's Firefox ESR driven headless over WebDriver BiDi by puppeteer-core, for the page's Python
// tests (engines.py): one command a line on standard input as JSON {id, op, ...}, one answer a line on
// standard output, {id, value} or {id, error}. The browser ends with this process's input.
// Usage: node bridge.mjs FIREFOX WIDTH HEIGHT
import puppeteer from 'puppeteer-core';
import readline from 'node:readline';

const [executablePath, width, height] = process.argv.slice(2);
const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath,
  headless: true,
  defaultViewport: {width: Number(width), height: Number(height)},
  extraPrefsFirefox: {
    // Nothing from the network: no updates, no telemetry, no captive-portal probe.
    'app.update.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'intl.accept_languages': 'zh-CN',
  },
});
const tab = (await browser.pages())[0] || await browser.newPage();
// The page the commands go to: the tab, or a window the page opened of its own (useWindow).
let page = tab;
// The default viewport is given to the pages opened after the launch, not to the first one.
await page.setViewport({width: Number(width), height: Number(height)});
const errors = [];
page.on('pageerror', (error) => errors.push(String(error && error.message || error)));
browser.on('targetcreated', async (target) => {
  const opened = await target.page();
  if (opened)
    opened.on('pageerror', (error) => errors.push(String(error && error.message || error)));
});

// A script as Selenium takes one: a function body that reads `arguments` and may return a value.
function run(body, args) {
  return page.evaluate((body, args) => new Function(body).apply(null, args), body, args);
}

const ops = {
  async open({url}) { await page.goto(url); },
  async run({script, args}) { return await run(script, args || []); },
  async find({roles, name}) {
    for (const role of roles) {
      const found = await page.$(`::-p-aria(${name}[role="${role}"])`);
      if (found) {
        const marked = await found.evaluate((element) => {
          document.querySelectorAll('[data-found]').forEach((e) => e.removeAttribute('data-found'));
          element.setAttribute('data-found', '');
          return true;
        });
        await found.dispose();
        return marked;
      }
    }
    return false;
  },
  async click({selector}) { await page.click(selector); },
  // Runs of [text, byKeys] (engines.py's typed): typed key by key, or put in as an input method does.
  async type({selector, runs}) {
    // Focused by its own method: puppeteer's focus() refuses an element made in the tab and moved
    // into a window of its own, whose kind is the tab's HTMLElement, not that window's.
    await page.$eval(selector, (element) => element.focus());
    for (const [text, byKeys] of runs) {
      if (byKeys) await page.keyboard.type(text);
      else for (const character of text) await page.keyboard.sendCharacter(character);
    }
  },
  async key({key}) { await page.keyboard.press(key); },
  async pointer({moves}) {
    for (const [kind, x, y] of moves) {
      if (kind === 'down') { await page.mouse.move(x, y); await page.mouse.down(); }
      else if (kind === 'up') { await page.mouse.move(x, y); await page.mouse.up(); }
      else await page.mouse.move(x, y, {steps: 4});
    }
  },
  async tap({x, y}) { await page.touchscreen.tap(x, y); },
  async windows() { return (await browser.pages()).length; },
  async useWindow({index}) {
    const pages = await browser.pages();
    page = index ? pages.filter((p) => p !== tab)[index - 1] : tab;
    if (!page)
      throw new Error(`no window ${index}`);
  },
  async screenshot({path}) { await page.screenshot({path}); },
  async viewport({width, height}) { await page.setViewport({width, height}); },
  async errors() { return errors.slice(); },
};

const lines = readline.createInterface({input: process.stdin});
for await (const line of lines) {
  const command = JSON.parse(line);
  let answer;
  try {
    answer = {id: command.id, value: (await ops[command.op](command)) ?? null};
  } catch (error) {
    answer = {id: command.id, error: String(error && error.stack || error)};
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
}
await browser.close();
