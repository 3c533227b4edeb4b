# What a build with Debian's Emscripten needs in the environment; sourced by the scripts that build
# for a browser. Emscripten's JavaScript optimiser needs acorn, which Debian keeps in /usr/share/nodejs;
# a Node.js from elsewhere on the PATH does not look there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
