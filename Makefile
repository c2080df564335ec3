# The front door. Each target installs what it needs; the build itself is CMake's.
.PHONY: play game web serve test test-browser test-sanitized lint format sheet bench clean

SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
# LeakSanitizer cannot see what the font libraries keep for the life of the process.
SANITIZED = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leaks.supp:print_suppressions=0

play: game
	build/tamboro $(ARGS)

game:
	tools/setup game
	cmake --preset release
	cmake --build build --target tamboro playtest

web:
	tools/setup web
	cmake --preset web
	cmake --build build/wasm

serve: web
	node tools/web/serve.mjs $(ARGS)

test: game
	tools/setup test
	cmake --build build --target tests gallery
	node --test tests/packer/*.test.mjs
	tests/desktop/window_test.sh
	tools/run-sharded build/tests
	$(MAKE) test-browser

test-browser: game web
	node --test tests/browser/*.test.mjs

test-sanitized:
	tools/setup game
	cmake --preset sanitize
	cmake --build build/sanitize --target tests
	$(SANITIZED) tools/run-sharded build/sanitize/tests

lint: game
	tools/setup lint
	tools/check-layers
	clang-format --dry-run --Werror $(SOURCES)
	run-clang-tidy -quiet -p build '^$(CURDIR)/(src|tools)/' >build/tidy.log 2>&1 || \
		{ grep -A3 -E 'error:|warning:' build/tidy.log; false; }

format:
	tools/setup lint
	clang-format -i $(SOURCES)

sheet: game
	tools/setup test
	COLUMNS_OF_LEVELS=5 tools/sheet

# The display is tall enough for the stage at full size; the sound is mixed, but goes nowhere.
bench: game web
	tools/setup test
	cmake --build build --target bench
	node tools/bench/browser.mjs
	SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum \
		--server-args='-screen 0 1280x1500x24' build/bench window opening dragging growth

clean:
	rm -rf build
