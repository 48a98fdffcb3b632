# The map rule's program, which scripts/check-map runs. The maps,
# simulator/README.md and 2-hlutils/README.md, send a reader to files and to
# the names in them; each must still be there, so that a file or a name
# renamed in the code fails the check until its map follows.
#
# The rule reads every backticked token of the maps, headings and tables
# too. A token may run on to the next line of its paragraph or list item,
# never past its end nor past the end of a heading or a table's row: a
# backtick still open there is refused as a stray. Nor may a name run on
# past a space into the words after it up to a backtick that opens the
# next token (one with a name straight after it): that is a stray too,
# refused at the line it opens on, and the names after it are read as
# names. So is a name that stops at the punctuation after it, `)`, `,`,
# `'s`, `.`, `;` or `:`, with no backtick after it on its row (a row's
# last name would otherwise run on to the next row's token). A stray's
# name is still checked. Of the writers table's rows (under "## Who writes the shared
# records") only the record and its header, as the writers rule reads the
# rest. The prose around a token means nothing to it. A token is one of:
#   - `File:name` (`Event.cpp:APPLICATION_update`,
#     `platform/host_sdl.cpp:host_swap`), File a .cpp or .h file or a
#     CMakeLists.txt: File is found as a path is, and name must be declared
#     there. This form alone ties a name to a file.
#   - a path: ending in .cpp, .h, .txt or .md, or holding a / (`Startscn.cpp`,
#     `scripts/check`, `simulator/`), with * for any characters within one
#     folder (`Genwrld*.cpp`). It must stand for a file of the tree, found
#     from the top, beside the map, or in simulator/, 2-hlutils/ or platform/,
#     in the first of these places that has one.
#   - a name, with its arguments if it has any (`load_region(region_full_load)`:
#     `load_region` and `region_full_load`; a number is none), or a record's
#     field (`set.pitch_key`, `pln[0].C_file`: the record and the field): each
#     a whole word of the suite's code, in any file. A file the prose gives
#     beside it is not checked to hold it: write `File:name` for that.
#   - a family (`efis_*`) or a prefix (`APPLICATION_`): a word of the suite's
#     code begins so.
#   - anything else, which is no name and is not checked: code written out
#     (`flt.x = `, `while (!gdone) MACIBM_event_proc()`), a placeholder
#     (`<Program>_core`), an extension (`.cpp`), a directive (`#if`).
# A writers row's record must be declared in the header of its second cell
# (`quad_tex[6]` is `quad_tex`).
#
# The suite's code: the .cpp, .h and CMakeLists.txt files outside tests/ and
# datagen/ (the programs, the library, the host layer and their build, which
# alone names a program's switch; not the tests, nor the generators of the
# data), their comments and the insides of their strings and characters
# left out: a comment or a message lags behind a rename.
#
# Declared in a .cpp or .h file: a line of its code (as above) begins in the
# first column with a letter or _, outside every bracket the lines above it
# opened, as the suite writes a declaration outside any function. Its
# declarators are split at the commas outside brackets (and outside the < >
# of a type), and each declarator's name is its last word before its first
# ( [ = or {: `static void contact(void)`, `extern flightstruct flt;`,
# `const int region_full_load = 1;`, `int& efis_mode(void)`, and
# `char app_path[n], *home_path, wrk_path[n];` or
# `int t[2] = {1, 2}, u;` declare each name they give. A line that ends with
# such a comma goes on with the next declarator on the next line. A call, a
# parameter, a local, a field, a word of an initialiser or a comment of that
# name is no declaration: the map's `Fltcalc_buildup.cpp:contact` fails
# once the function is renamed, though a local elsewhere keeps the word.
# Declared in a CMakeLists.txt: a `function(name` or `macro(name` of its
# code.
#
# Input: the tree's files, one a line, after reading=paths, then the maps
# after reading=maps. It prints each path or name it refuses as map:line and
# exits 1 when there is one; it exits 3 when a map gives no name to check.

# A refusal, once a line: `load_plane(0)`, then `load_plane(1)` is one.
function fail(map, line, text) {
    if ((map, line, text) in told) return
    told[map, line, text] = 1
    printf "%s:%d: %s\n", map, line, text
    bad++
}

function squeeze(s) { gsub(/[ \t]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }

# The tree's files a path of the map stands for, joined by SUBSEP, from the
# first place that has any; "" for none.
function resolve(tok,    places, np, k, re, p, out, found) {
    if ((map_dir, tok) in resolved) return resolved[map_dir, tok]
    np = split("|" map_dir "/|simulator/|2-hlutils/|platform/", places, "|")
    out = ""
    for (k = 1; k <= np; k++) {
        re = places[k] tok
        gsub(/[.]/, "[.]", re)
        gsub(/[*]/, "[^/]*", re)
        if (re ~ /\/$/) re = "^" re
        else re = "^" re "$"
        found = 0
        for (p in tracked)
            if (p ~ re) { out = out (found++ ? SUBSEP : "") p }
        if (found) break
    }
    resolved[map_dir, tok] = out
    return out
}

function is_path(tok) {
    return tok ~ /^[A-Za-z0-9_*-][A-Za-z0-9_.*\/-]*$/ && (tok ~ /\// || tok ~ /\.(cpp|h|txt|md)$/)
}

function check_path(tok, line) {
    if (resolve(tok) == "")
        fail(FILENAME, line, "`" tok "`: no such file from the top, beside the map, or in simulator/, 2-hlutils/ or platform/")
}

# A line of code without its comments and the insides of its strings and
# characters; in_comment carries a /* comment on to the next line.
function code_of(l, cmake,    at) {
    if (cmake) { sub(/#.*/, "", l); return l }
    if (in_comment) {
        if (!(at = index(l, "*/"))) return ""
        l = substr(l, at + 2)
        in_comment = 0
    }
    gsub(/"([^"\\]|\\.)*"/, "\"\"", l)
    gsub(/'([^'\\]|\\.)'/, "''", l)
    gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", l)
    sub(/\/\/.*/, "", l)
    if (at = index(l, "/*")) {
        l = substr(l, 1, at - 1)
        in_comment = 1
    }
    return l
}

# The names a line of code declares (see "Declared" above), as the keys of
# out. depth carries the brackets a line leaves open on to the next: a line
# that begins inside them (a function's body, the rest of an initialiser or
# of a parameter list) continues an earlier one and declares nothing; and
# listing carries a declaration whose line ends with a comma between its
# declarators on to the next line, indented or not. A directive neither
# declares nor opens.
function declared_by(l, cmake, out,    declaring, head, angle, word, n, i, c) {
    split("", out)
    if (cmake) {
        if (!match(l, /^[ \t]*(function|macro)[ \t]*\([ \t]*[A-Za-z_][A-Za-z0-9_]*/)) return
        l = substr(l, 1, RLENGTH)
        sub(/.*[( \t]/, "", l)
        out[l] = 1
        return
    }
    if (l ~ /^[ \t]*(#.*)?$/) return
    declaring = depth == 0 && (listing || l ~ /^[A-Za-z_]/)
    listing = 0
    head = 1   # before the declarator's first ( [ = or {: its name is the last word
    n = length(l)
    for (i = 1; i <= n; i++) {
        c = substr(l, i, 1)
        if (declaring && depth == 0 && c !~ /[ \t]/) {
            listing = 0
            if (c ~ /[A-Za-z0-9_]/) {
                if (head) word = (i > 1 && substr(l, i - 1, 1) ~ /[A-Za-z0-9_]/ ? word : "") c
            } else if (c ~ /[(\[={]/) {
                if (head && word ~ /^[A-Za-z_]/) out[word] = 1
                head = 0
            } else if (c == ";" || (c == "," && !angle)) {
                if (head && word ~ /^[A-Za-z_]/) out[word] = 1
                head = 1; word = ""; angle = 0
                listing = (c == ",")
            } else if (head) {
                word = ""
                if (c == "<") angle++
                else if (c == ">" && angle) angle--
            }
        }
        if (c ~ /[(\[{]/) depth++
        else if (c ~ /[)\]}]/ && depth) depth--
    }
}

# 1 when the code file f declares name.
function declares(f, name,    l, cmake, found, w) {
    if (!((f, "") in declared)) {
        declared[f, ""] = 1
        cmake = f ~ /CMakeLists\.txt$/
        in_comment = 0
        depth = listing = 0
        while ((getline l < f) > 0) {
            declared_by(code_of(l, cmake), cmake, found)
            for (w in found) declared[f, w] = 1
        }
        close(f)
    }
    return (f, name) in declared
}

function check_declared(name, tok, line,    f) {
    f = resolve(tok)
    if (f == "") check_path(tok, line)
    else if (!declares(f, name)) fail(FILENAME, line, "`" name "` is not declared in `" tok "`")
}

# A name of the map, looked up at the end as a word of the suite's code, or
# as the beginning of one for a family.
function want(name, line, is_family) {
    names++
    e_name[names] = name; e_map[names] = FILENAME; e_line[names] = line; e_family[names] = is_family
    given[FILENAME]++
}

# The kind of a backticked token, squeezed: "file:name", "path", "name",
# "family" or "field" (see above), or "" for anything else.
function kind(tok) {
    if (tok ~ /^([A-Za-z0-9_.-]+\/)*([A-Za-z0-9_.-]+\.(cpp|h)|CMakeLists\.txt):[A-Za-z_][A-Za-z0-9_]*$/) return "file:name"
    if (is_path(tok)) return "path"
    if (tok ~ /^[A-Za-z_][A-Za-z0-9_]*(\(.*\))?$/ && tok !~ /_$/) return "name"
    if (tok ~ /^[A-Za-z_][A-Za-z0-9_]*(_|\*)$/) return "family"
    if (tok ~ /^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?(\.[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?)+$/) return "field"
    return ""
}

# One backticked token, of one of the kinds above.
function token(tok, line,    is, f, name, n, k, part) {
    tok = squeeze(tok)
    is = kind(tok)
    if (is == "file:name") {
        f = tok; sub(/:[^:]*$/, "", f)
        name = tok; sub(/.*:/, "", name)
        given[FILENAME]++
        check_declared(name, f, line)
    } else if (is == "path") {
        check_path(tok, line)
    } else if (is == "name") {
        n = split(tok, part, /[^A-Za-z0-9_]+/)
        for (k = 1; k <= n; k++) if (part[k] ~ /^[A-Za-z_]/) want(part[k], line, 0)
    } else if (is == "family") {
        want(tok, line, 1)
    } else if (is == "field") {
        n = split(tok, part, ".")
        for (k = 1; k <= n; k++) {
            sub(/\[.*/, "", part[k])
            want(part[k], line, 0)
        }
    }
}

# A token's first word less the punctuation prose puts after a name: a
# comma, a stop, a colon, a semicolon, a possessive 's, or a bracket that
# closes one the word did not open (`load_region(region_full_load)` keeps
# its own).
function bare_name(w,    opens, closes) {
    while (w ~ /([,.;:!?]|'s|\))$/) {
        opens = closes = w
        if (w ~ /\)$/ && gsub(/\(/, "", opens) >= gsub(/\)/, "", closes)) break
        sub(/([,.;:!?]|'s|\))$/, "", w)
    }
    return w
}

# 1 when the text after an opening backtick, the rest of its row, holds no
# other backtick and begins with a name that stops at punctuation, then a
# space or the row's end: "(`clear_region_arrays), the stars": the name's
# closing backtick left off. A name run on to the next line without
# punctuation (code written out over two lines) is no slip here. Sets
# open_name to the name.
function stops_open(rest,    w) {
    if (index(rest, "`") || !match(rest, /^[^ \t]+([ \t]|$)/)) return 0
    w = substr(rest, 1, RLENGTH)
    sub(/[ \t]$/, "", w)
    open_name = bare_name(w)
    return open_name != w && kind(open_name) != ""
}

# 1 when the backtick that would close tok opens the next token instead,
# one having been left open after a name: tok opens like a name (its first
# word, less the punctuation after it: bare_name) and runs on past a space, and
# after, the rest of the line, begins as a token does and the text after a
# closing backtick does not, with a name or code. Code written out
# (`flt.x = `, `while (!gdone) ...`) is closed before a space or a stop and
# stays one token. Sets open_name to the name.
function left_open(tok, after,    gap) {
    if (tok ~ /^[ \t]/) return 0
    tok = squeeze(tok)
    if (!(gap = index(tok, " "))) return 0
    open_name = bare_name(substr(tok, 1, gap - 1))
    return kind(open_name) != "" && after ~ /^([A-Za-z0-9_#&]|\.[A-Za-z])/
}

# A row of the writers table: its record in the header of its second cell.
# Its last cell, files and their fields, is the writers rule's.
function writers_row(    cell, rec, header) {
    split($0, cell, "|")
    rec = squeeze(cell[2]); gsub(/`/, "", rec); sub(/\[.*/, "", rec)
    header = squeeze(cell[3])
    given[FILENAME]++
    if (header !~ /^`[^`]+`$/) {
        fail(FILENAME, FNR, "`" rec "`: the second cell is not the one header that declares it")
        return
    }
    gsub(/`/, "", header)
    check_declared(rec, header, FNR)
}

# The words of the suite's code the maps' names want, and the families seen.
function scan_code(    p, l, n, w, i, k, cmake) {
    for (p in tracked) {
        if (p !~ /(^|\/)CMakeLists\.txt$|\.(cpp|h)$/ || p ~ /^(tests|datagen)\//) continue
        cmake = p ~ /CMakeLists\.txt$/
        in_comment = 0
        while ((getline l < p) > 0) {
            l = code_of(l, cmake)
            n = split(l, w, /[^A-Za-z0-9_]+/)
            for (i = 1; i <= n; i++) {
                if (w[i] in wanted) seen[w[i]] = 1
                for (k = 1; k <= families; k++)
                    if (index(w[i], family[k]) == 1) family_seen[family[k]] = 1
            }
        }
        close(p)
    }
}

# A token ends with its paragraph, its list item or its table row, a row
# and a heading being a line each: a backtick still open there is a stray,
# which would otherwise make prose of every name after it in the block.
function unclosed() {
    if (ticking) fail(tick_map, tick_line, "a backtick with no closing one before its row, item or paragraph ends")
    ticking = 0
}

reading == "paths" { tracked[$0] = 1; next }

FNR == 1 { unclosed(); map_dir = FILENAME; sub(/\/[^\/]*$/, "", map_dir); section = "" }

/^[ \t]*$/ { unclosed(); next }

/^(#|\||[ \t]*([-*]|[0-9]+\.)[ \t])/ { unclosed() }

/^#/ { section = $0 }

section ~ /^## Who writes the shared records/ && /^\|[ \t]*`[A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])?`[ \t]*\|/ {
    writers_row(); next
}

# A backtick left open after a name is refused at the line it opens on, and
# the one that would have closed it opens the next token instead, so that
# the names after the slip are still read as names, not as prose. A name
# that stops at punctuation with no backtick after it on its row is one
# too, told at once: the next backtick may be another slip's, and the two
# would pair up around the prose between them.
{
    rest = $0
    while (at = index(rest, "`")) {
        text = substr(rest, 1, at - 1)
        rest = substr(rest, at + 1)
        if (ticking && left_open(tick text, rest)) {
            fail(tick_map, tick_line, "a backtick with no closing one after `" open_name "`")
            token(open_name, tick_line)
        } else if (ticking) {
            token(tick text, tick_line)
            ticking = 0
            continue
        }
        if (stops_open(rest)) {
            fail(FILENAME, FNR, "a backtick with no closing one after `" open_name "`")
            token(open_name, FNR)
            continue
        }
        tick = ""; tick_map = FILENAME; tick_line = FNR
        ticking = 1
    }
    if (ticking) tick = tick rest " "
}

/^(#|\|)/ { unclosed() }

END {
    unclosed()
    for (k = 1; k <= names; k++) {
        if (!e_family[k]) { wanted[e_name[k]] = 1; continue }
        e_prefix[k] = e_name[k]
        sub(/\*$/, "", e_prefix[k])
        if (!(e_prefix[k] in is_family)) { is_family[e_prefix[k]] = 1; family[++families] = e_prefix[k] }
    }
    if (names) scan_code()
    for (k = 1; k <= names; k++) {
        if (e_family[k] && !(e_prefix[k] in family_seen))
            fail(e_map[k], e_line[k], "`" e_name[k] "`: no word of the suite\047s code begins so")
        else if (!e_family[k] && !(e_name[k] in seen))
            fail(e_map[k], e_line[k], "`" e_name[k] "` is no word of the suite\047s code")
    }
    for (k = 1; k < ARGC; k++)
        if (ARGV[k] !~ /=/ && ARGV[k] != "-" && !given[ARGV[k]]) {
            printf("scripts/check-map: %s: no name to check (no backticked name outside the writers table\047s last cells)\n", ARGV[k]) > "/dev/stderr"
            empty = 1
        }
    if (empty) exit 3
    exit bad > 0
}
