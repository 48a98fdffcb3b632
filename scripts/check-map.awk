# The map rule's program: scripts/check-map runs it and gives the grammar it
# reads. Input: the tracked paths, one a line, after reading=paths, then the
# maps after reading=maps. It prints each path or name not where its map
# says as map:line and exits 1 when there is one; it exits 3 when a map
# gives no name to check.

# A refusal, once a line: `load_plane(0)`, then `load_plane(1)` is one.
function fail(map, line, text) {
    if ((map, line, text) in told) return
    told[map, line, text] = 1
    printf "%s:%d: %s\n", map, line, text
    bad++
}

function squeeze(s) { gsub(/[ \t]+/, " ", s); sub(/^ /, "", s); sub(/ $/, "", s); return s }

# The tracked paths a path of the map stands for, joined by SUBSEP, from the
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

# 1 when a line of the code file f, in its first column and not after an
# "=", names name before one of ( [ = ; , {.
function defined_in(f, name,    l, at, eq, hit) {
    if ((f, name) in known) return known[f, name]
    hit = 0
    while (!hit && (getline l < f) > 0) {
        if (l !~ /^[A-Za-z_]/) continue
        if (!match(l, "(^|[ \t*&])" name "[ \t]*[(\\[=;,{]")) continue
        at = RSTART
        eq = index(l, "=")
        if (!eq || at < eq) hit = 1
    }
    close(f)
    return known[f, name] = hit
}

# 1 when name is a whole word of a line of f.
function worded_in(f, name,    l, hit) {
    if ((f, name) in known) return known[f, name]
    hit = 0
    while (!hit && (getline l < f) > 0)
        if (l ~ "(^|[^A-Za-z0-9_])" name "([^A-Za-z0-9_]|$)") hit = 1
    close(f)
    return known[f, name] = hit
}

# 1 when one of the files tok stands for holds name (a folder: only its
# code files), 0 when none does, -1 when tok stands for no file.
function holds(tok, name,    list, n, k, f) {
    list = resolve(tok)
    if (list == "") return -1
    n = split(list, files_of, SUBSEP)
    for (k = 1; k <= n; k++) {
        f = files_of[k]
        if (f ~ /\.(cpp|h)$/) { if (defined_in(f, name)) return 1 }
        else if (tok !~ /\/$/ && worded_in(f, name)) return 1
    }
    return 0
}

function check_name(name, tok, line,    d) {
    d = holds(tok, name)
    if (d < 0) return   # the path itself is reported
    if (!d) fail(FILENAME, line, "`" name "` is not in `" tok "`")
}

# A name of the map, placed later by a form of the grammar or, if none
# places it, looked up as a word of the sources at the end.
function add_name(name, line) {
    names++
    e_name[names] = name; e_map[names] = FILENAME; e_line[names] = line; e_placed[names] = 0
    given[FILENAME]++
    return names
}

function place(k, tok) {
    if (e_placed[k]) return
    e_placed[k] = 1
    check_name(e_name[k], tok, e_line[k])
}

function place_in_module(k,    j) {
    if (e_placed[k]) return
    e_placed[k] = 1
    for (j = 1; j <= module_n; j++)
        if (holds(module_file[j], e_name[k]) > 0) return
    fail(FILENAME, e_line[k], "`" e_name[k] "` is in none of " module "\047s files")
}

function reset() {
    depth = 0; last_kind = ""; gap = ""; run_n = 0
    module = ""; module_n = 0; lead_next = 0
}

function path_token(tok, line,    d, k) {
    check_path(tok, line)
    d = depth
    if (d && g_lead[d]) module_file[++module_n] = tok
    if (d && !g_seen[d]) {
        if (g_owner[d]) place(g_owner[d], tok)
        if (squeeze(gap) == "all")
            for (k = 1; k <= g_run_n[d]; k++) place(g_run[d, k], tok)
    }
    if (d) {
        for (k = 1; k <= g_pend_n[d]; k++) place(g_pend[d, k], tok)
        g_pend_n[d] = 0
        g_seen[d] = 1
    }
    if (last_kind == "name" && squeeze(gap) ~ /^in( the( top)?)?$/) place(last_entry, tok)
    run_n = 0
    last_kind = "path"; last_path = tok
}

function name_token(tok, line,    name, args, n, k, a) {
    name = tok; sub(/\(.*/, "", name)
    if (depth && g_lead[depth] && module != "" && name ~ /^_/) {
        path_token(module name ".cpp", line)
        return
    }
    k = add_name(name, line)
    if (tok ~ /\(/) {
        args = tok; sub(/^[^(]*\(/, "", args)
        n = split(args, arg, /[^A-Za-z0-9_]+/)
        for (a = 1; a <= n; a++) if (arg[a] ~ /^[A-Za-z_]/) add_name(arg[a], line)
    }
    if (depth && !g_lead[depth]) g_pend[depth, ++g_pend_n[depth]] = k
    if (last_kind == "path" && squeeze(gap) == "\047s") place(k, last_path)
    if (depth) g_seen[depth] = 1
    run[++run_n] = k
    last_kind = "name"; last_entry = k
}

# One backticked token, with the text since the last token or parenthesis in gap.
function token(tok, line,    f, name, n, k) {
    tok = squeeze(tok)
    if (tok ~ /^[A-Za-z0-9_.\/*-]+\.(cpp|h):[A-Za-z_][A-Za-z0-9_]*$/) {
        f = tok; sub(/:[^:]*$/, "", f)
        name = tok; sub(/.*:/, "", name)
        given[FILENAME]++
        if (resolve(f) == "") check_path(f, line)
        else check_name(name, f, line)
    } else if (is_path(tok)) {
        path_token(tok, line)
        return
    } else if (tok ~ /^[A-Za-z_][A-Za-z0-9_]*(\(.*\))?$/ && tok !~ /_$/) {
        name_token(tok, line)
        return
    } else if (tok ~ /^[A-Za-z_][A-Za-z0-9_]*(_|\*)$/) {
        e_family[add_name(tok, line)] = 1   # a family: a word that begins so
    } else if (tok ~ /^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?(\.[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?)+$/) {
        # A record's field: the record and each field a word of the sources.
        n = split(tok, part, ".")
        for (k = 1; k <= n; k++) {
            sub(/\[.*/, "", part[k])
            add_name(part[k], line)
        }
    }
    # else not a name: code, a placeholder, an extension
    if (depth) g_seen[depth] = 1
    last_kind = "other"
}

function open_group(    k) {
    depth++
    g_owner[depth] = last_kind == "name" && squeeze(gap) == "" ? last_entry : 0
    g_run_n[depth] = run_n
    for (k = 1; k <= run_n; k++) g_run[depth, k] = run[k]
    g_seen[depth] = 0
    g_pend_n[depth] = 0
    g_lead[depth] = lead_next
    lead_next = 0
    run_n = 0
    last_kind = "paren"; gap = ""
}

function close_group(    k) {
    if (!depth) return
    if (module != "" && !g_lead[depth])
        for (k = 1; k <= g_pend_n[depth]; k++) place_in_module(g_pend[depth, k])
    depth--
    run_n = 0
    last_kind = "paren"; gap = ""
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
    check_path(header, FNR)
    check_name(rec, header, FNR)
}

# A line of code without its comments and the insides of its strings: a
# name a comment or a message still gives after the code lost it is gone.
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

# The words of the suite's sources (its code and its build) the unplaced
# names want.
function scan_sources(    p, l, n, w, i, k, cmake) {
    for (p in tracked) {
        if (p !~ /(^|\/)CMakeLists\.txt$|\.(cpp|h)$/ || p ~ /^(tests|datagen)\//) continue
        cmake = p ~ /CMakeLists\.txt$/
        in_comment = 0
        while ((getline l < p) > 0) {
            l = code_of(l, cmake)
            n = split(l, w, /[^A-Za-z0-9_]+/)
            for (i = 1; i <= n; i++) if (w[i] in wanted) seen[w[i]] = 1
            for (k = 1; k <= families; k++)
                if (!(family[k] in family_seen) && l ~ family_re[family[k]]) family_seen[family[k]] = 1
        }
        close(p)
    }
}

# The tracked paths, one a line.
reading == "paths" { tracked[$0] = 1; next }

FNR == 1 { map_dir = FILENAME; sub(/\/[^\/]*$/, "", map_dir); reset(); ticking = 0; section = "" }

/^[ \t]*$/ { reset(); ticking = 0; next }

/^#/ { section = $0 }

section ~ /^## Who writes the shared records/ && /^\|[ \t]*`[A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])?`[ \t]*\|/ {
    reset(); ticking = 0; writers_row(); next
}

# A heading or a table's row stands alone.
/^(#|\|)/ { reset(); ticking = 0; alone = 1 }

/^(- |[0-9]+\. )/ {
    reset()
    if (match($0, /^- \*\*[A-Za-z_-]+\*\* \(/)) {
        module = substr($0, 5, RLENGTH - 8)
        lead_next = 1
    }
}

{
    s = $0
    n = length(s)
    for (i = 1; i <= n; i++) {
        c = substr(s, i, 1)
        if (ticking) {
            if (c == "`") { ticking = 0; token(tick, tick_line); gap = "" }
            else tick = tick c
        } else if (c == "`") { ticking = 1; tick = ""; tick_line = FNR }
        else if (c == "(") open_group()
        else if (c == ")") close_group()
        else gap = gap c
    }
    if (ticking) tick = tick " "
    else gap = gap " "
    if (alone) { reset(); ticking = 0; alone = 0 }
}

END {
    # The names no form placed, and the families: words of the sources.
    for (k = 1; k <= names; k++) {
        if (e_placed[k]) continue
        if (!e_family[k]) wanted[e_name[k]] = 1
        else if (!(e_name[k] in family_re)) {
            family[++families] = e_name[k]
            family_re[e_name[k]] = "(^|[^A-Za-z0-9_])" substr(e_name[k], 1, length(e_name[k]) - (e_name[k] ~ /\*$/))
        }
        unplaced++
    }
    if (unplaced) scan_sources()
    for (k = 1; k <= names; k++) {
        if (e_placed[k]) continue
        if (e_family[k] && !(e_name[k] in family_seen))
            fail(e_map[k], e_line[k], "`" e_name[k] "`: no word of the suite\047s sources begins so")
        else if (!e_family[k] && !(e_name[k] in seen))
            fail(e_map[k], e_line[k], "`" e_name[k] "` is no word of the suite\047s sources, and the map gives no file for it")
    }
    for (k = 1; k < ARGC; k++)
        if (ARGV[k] !~ /=/ && ARGV[k] != "-" && !given[ARGV[k]]) {
            printf("scripts/check-map: %s: no name to check (no backticked name outside the writers table\047s last cells)\n", ARGV[k]) > "/dev/stderr"
            empty = 1
        }
    if (empty) exit 3
    exit bad > 0
}
