// A document for building the page's markup under Node.js (page_markup.cpp): the elements and the few
// calls that the run time and the page's scripts make while they build and show a window, each written
// as the markup that the browser would read back into the same element. A property that it does not
// know how to write is refused, so that the page's markup can never silently differ from what the run
// time builds.
(function () {
  var voidTags = {input: true};
  // Properties that stand for an attribute of the same meaning.
  var attributes = {className: 'class', id: 'id', type: 'type', autocomplete: 'autocomplete'};
  // Boolean properties that stand for an attribute present or absent; `checked` is the box's state as
  // the markup starts it.
  var flags = {hidden: 'hidden', checked: 'checked'};
  // What the building code reads or calls; anything else set on an element is refused.
  var known = {parentNode: true, children: true, style: true, dataset: true, classList: true,
               textContent: true, listeners: true, tagName: true, attributeList: true};

  function escapeText(text) {
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  }
  function escapeAttribute(text) {
    return String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;');
  }
  function kebab(name) {
    return name.replace(/[A-Z]/g, function (c) { return '-' + c.toLowerCase(); });
  }

  // A selector of the kinds the building code uses: compounds of a tag, classes and [attribute] or
  // [attribute="value"], separated by commas.
  function matcher(selector) {
    var alternatives = selector.split(',').map(function (part) {
      var tests = [];
      var rest = part.trim().replace(/^[a-z0-9]+/, function (tag) {
        tests.push(function (e) { return e.tagName === tag; });
        return '';
      });
      var token = /\.([\w-]+)|\[([\w-]+)(?:="([^"]*)")?\]/g;
      var consumed = 0;
      rest.replace(token, function (whole, className, name, value, at) {
        if (at !== consumed)
          throw new Error('page_document.js: selector not understood: ' + selector);
        consumed = at + whole.length;
        if (className)
          tests.push(function (e) { return e.classList.contains(className); });
        else
          tests.push(function (e) {
            var got = e.getAttribute(name);
            return got !== null && (value === undefined || got === value);
          });
        return '';
      });
      if (consumed !== rest.length)
        throw new Error('page_document.js: selector not understood: ' + selector);
      return function (e) { return tests.every(function (test) { return test(e); }); };
    });
    return function (e) { return alternatives.some(function (test) { return test(e); }); };
  }

  function Element(tag) {
    var self = this;
    this.tagName = tag;
    this.parentNode = null;
    this.children = [];
    this.attributeList = new Map();
    this.textContent = '';
    this.listeners = 0;
    var style = new Map();
    this.style = new Proxy({}, {
      set: function (target, name, value) { style.set(kebab(name), String(value)); return true; },
      get: function (target, name) { return style.get(kebab(String(name))) || ''; },
    });
    this.styleText = function () {
      var parts = [];
      style.forEach(function (value, name) { if (value !== '') parts.push(name + ': ' + value + ';'); });
      return parts.join(' ');
    };
    this.dataset = new Proxy({}, {
      set: function (target, name, value) { self.setAttribute('data-' + kebab(name), value); return true; },
      get: function (target, name) { return self.getAttribute('data-' + kebab(String(name))); },
    });
    this.classList = {
      add: function (name) {
        var names = self.classNames();
        if (names.indexOf(name) < 0)
          self.setAttribute('class', names.concat([name]).join(' '));
      },
      contains: function (name) { return self.classNames().indexOf(name) >= 0; },
    };
    return new Proxy(this, {
      set: function (target, name, value) {
        if (name in attributes)
          target.setAttribute(attributes[name], value);
        else if (name in flags)
          value ? target.setAttribute(flags[name], '') : target.removeAttribute(flags[name]);
        else if (name in known)
          target[name] = name === 'textContent' ? String(value) : value;
        else
          throw new Error('page_document.js: cannot write ' + String(name) + ' of <' + tag + '> as markup');
        return true;
      },
      get: function (target, name) {
        if (name in attributes)
          return target.getAttribute(attributes[name]) || '';
        if (name in flags)
          return target.getAttribute(flags[name]) !== null;
        return target[name];
      },
    });
  }
  Element.prototype = {
    classNames: function () {
      var names = this.getAttribute('class');
      return names ? names.split(' ') : [];
    },
    setAttribute: function (name, value) { this.attributeList.set(name, String(value)); },
    getAttribute: function (name) { return this.attributeList.has(name) ? this.attributeList.get(name) : null; },
    removeAttribute: function (name) { this.attributeList.delete(name); },
    appendChild: function (child) {
      if (child.parentNode)
        throw new Error('page_document.js: an element moved');
      if (this.textContent !== '')
        throw new Error('page_document.js: elements beside text');
      child.parentNode = this;
      this.children.push(child);
      return child;
    },
    addEventListener: function () { this.listeners++; },
    focus: function () { document.activeElement = this; },
    querySelectorAll: function (selector) {
      var test = matcher(selector);
      var found = [];
      (function walk(element) {
        element.children.forEach(function (child) {
          if (test(child))
            found.push(child);
          walk(child);
        });
      })(this);
      return found;
    },
    querySelector: function (selector) { return this.querySelectorAll(selector)[0] || null; },
    getBoundingClientRect: function () { return {left: 0, top: 0, right: 0, bottom: 0, width: 0, height: 0}; },
    get firstElementChild() { return this.children[0] || null; },
    get lastElementChild() { return this.children[this.children.length - 1] || null; },
    get innerHTML() {
      if (this.children.length)
        return this.children.map(function (child) { return child.outerHTML; }).join('');
      return escapeText(this.textContent);
    },
    get outerHTML() {
      var open = '<' + this.tagName;
      var style = this.styleText();
      if (style)
        this.attributeList.set('style', style);
      this.attributeList.forEach(function (value, name) {
        open += value === '' ? ' ' + name : ' ' + name + '="' + escapeAttribute(value) + '"';
      });
      if (voidTags[this.tagName])
        return open + '>';
      return open + '>' + this.innerHTML + '</' + this.tagName + '>';
    },
  };

  var body = new Element('body');
  globalThis.document = {
    body: body,
    activeElement: body,
    createElement: function (tag) { return new Element(tag); },
    querySelector: function (selector) { return body.querySelector(selector); },
    addEventListener: function () {},
  };
  globalThis.window = globalThis;
  globalThis.innerWidth = 1280;
  globalThis.innerHeight = 800;
  globalThis.getComputedStyle = function () { return {fontSize: '12px'}; };
  globalThis.requestAnimationFrame = function () {};
  globalThis.ResizeObserver = function () { this.observe = function () {}; this.disconnect = function () {}; };
})();
