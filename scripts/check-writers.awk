# The writers rule's program: scripts/check-writers runs it and says what it
# takes for a write. Input: the writers table's map, then the sources; -v map=
# names the map for its messages. It prints each write it refuses and each
# row's file that does not exist, and exits 3 when the table has no row or
# the rule saw no write of one of its ways (see Sight at the end).

function basename(p) { sub(/.*\//, "", p); return p }

# Where the bracket that opens at s[i] closes, or 0 when the line ends first.
function close_bracket(s, i,    depth, c, n) {
    n = length(s)
    for (depth = 0; i <= n; i++) {
        c = substr(s, i, 1)
        if (c == "[") depth++
        else if (c == "]" && --depth == 0) return i
    }
    return 0
}

# The [..] and .field path after a name at s[i]: path_end, path_field (the
# first field, "" for none), path_indexed (an index before any field).
function parse_path(s, i,    c, j) {
    path_field = ""
    path_indexed = 0
    for (;;) {
        c = substr(s, i, 1)
        if (c == "[") {
            if (!(j = close_bracket(s, i))) break
            if (path_field == "") path_indexed = 1
            i = j + 1
        } else if (c == "." && match(substr(s, i + 1), /^[A-Za-z_][A-Za-z0-9_]*/)) {
            if (path_field == "") path_field = substr(s, i + 1, RLENGTH)
            i += RLENGTH + 1
        } else break
    }
    path_end = i
}

# What the line does to the name at s[start..end): a write (written by ++ or
# --, assigned, or filled by memset and its kin), its address, a binding of a
# non-const alias (alias_name), or 0.
function access(s, start, end,    pre, post) {
    pre = substr(s, 1, start - 1)
    post = substr(s, end)
    sub(/^[ \t]+/, "", post)
    sub(/[ \t]+$/, "", pre)
    if (post ~ /^(\+\+|--)/ || pre ~ /(\+\+|--)$/) return written
    if (post ~ /^([-+*\/%&|^]|<<|>>)?=/ && post !~ /^==/) return assigned
    if (pre ~ /(memset|memcpy|memmove|snprintf|sprintf|strcpy|strncpy|strcat|strncat)[ \t]*\([ \t]*(\([^()]*\)[ \t]*)?&?$/) return filled
    if (pre ~ /(^|[^&])&$/) return addressed
    if (pre ~ /[A-Za-z0-9_>][ \t]*(&|\*[ \t]*(const[ \t]+)?)[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*(=[ \t]*&?|:)$/ &&
        pre !~ /(^|[^A-Za-z0-9_])const[ \t]+[A-Za-z0-9_:<>]+[ \t]*[&*][ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*(=[ \t]*&?|:)$/) {
        match(pre, /[A-Za-z_][A-Za-z0-9_]*[ \t]*(=[ \t]*&?|:)$/)
        alias_name = substr(pre, RSTART)
        sub(/[^A-Za-z0-9_].*/, "", alias_name)
        return bound
    }
    return 0
}

function found(rec, field) {
    if (!((rec, base) in writer))
        printf "%s:%d: writes %s%s, and %s's row does not list %s\n", FILENAME, FNR, rec,
               field == "" ? " whole" : "." field, rec, base
    else if ((rec, base) in limited && !((rec, base, field) in fields))
        printf "%s:%d: writes %s%s, which %s's row does not give %s\n", FILENAME, FNR, rec,
               field == "" ? " whole" : "." field, rec, base
}

# Each record name and each alias of one on the line, with what is done to it.
function scan(s,    pos, start, name, a, k, rec, field, kind, before) {
    pos = 1
    while (match(substr(s, pos), /[A-Za-z_][A-Za-z0-9_]*/)) {
        start = pos + RSTART - 1
        name = substr(s, start, RLENGTH)
        pos = start + RLENGTH
        if (start > 1 && substr(s, start - 1, 1) ~ /[.>]/) continue
        a = 0
        for (k = 1; k <= aliases; k++) if (alias[k] == name) a = k
        if (!a && !(name in is_record)) continue
        parse_path(s, pos)
        kind = access(s, start, path_end)
        rec = a ? alias_rec[a] : name
        field = a && alias_field[a] != "" ? alias_field[a] : path_field
        if (kind == bound) {
            alias[++aliases] = alias_name
            alias_rec[aliases] = rec
            alias_field[aliases] = field
            continue
        }
        if (!kind) continue
        if (!a && path_field == "") {
            # A record named whole: an array record by its index, a copy
            # into it, or an assignment; else a local of the same name.
            before = substr(s, 1, start - 1)
            sub(/[ \t]+$/, "", before)
            if (kind == addressed && !is_array[rec]) continue
            if (path_indexed && !is_array[rec]) continue
            if (kind == assigned && before ~ /[A-Za-z0-9_]$/) continue
        }
        sighted[kind == written ? assigned : kind]++
        if (a) sighted[through_alias]++
        found(rec, field)
    }
}

BEGIN {
    written = 1; assigned = 2; addressed = 3; bound = 4; filled = 5; through_alias = 6
    # The ways of writing the rule must see in any tree (see Sight at the end).
    ways = split(assigned " " filled " " addressed " " through_alias, way, " ")
    sight[assigned] = "assignment, ++ or -- of a record"
    sight[filled] = "memset, memcpy, snprintf or their kin into a record"
    sight[addressed] = "address of a record taken"
    sight[through_alias] = "write through an alias of a record"
}

FNR == 1 { files_read++; base = basename(FILENAME); depth = 0; live[0] = 1; aliases = 0; seen[base] = 1 }

# The map: the rows whose first cell is a record in backticks.
files_read == 1 {
    if ($0 !~ /^\|[ \t]*`[A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])?`[ \t]*\|/) next
    rec = $0
    sub(/^\|[ \t]*`/, "", rec)
    sub(/`.*/, "", rec)
    if (rec ~ /\[/) { sub(/\[.*/, "", rec); is_array[rec] = 1 }
    is_record[rec] = 1
    rows++
    cell = $0
    sub(/[ \t]*\|[ \t]*$/, "", cell)
    sub(/.*\|/, "", cell)
    n = split(cell, tok, "`")
    file = ""
    for (k = 2; k <= n; k += 2) {
        if (tok[k] ~ /\.(cpp|h)$/) {
            file = tok[k]
            writer[rec, file] = 1
            named[rec, file] = FNR
        } else if (file != "") {
            limited[rec, file] = 1
            fields[rec, file, tok[k]] = 1
        }
    }
    next
}

# Volanto's build: the library's branches for the other programs are skipped.
/^[ \t]*#[ \t]*(if|ifdef|ifndef|elif|else|endif)/ {
    d = $0
    sub(/^[ \t]*#[ \t]*/, "", d)
    if (d ~ /^endif/) { if (depth > 0) depth--; next }
    if (d ~ /^else/) { if (by_program[depth]) live[depth] = live[depth - 1] && !taken[depth]; next }
    if (d ~ /^elif/) { if (by_program[depth]) live[depth] = 0; next }
    depth++
    by_program[depth] = d ~ /PROG_/
    if (!by_program[depth]) c = 1
    else if (d ~ /^ifdef/) c = d ~ /PROG_VOLANTO/
    else if (d ~ /^ifndef/) c = d !~ /PROG_VOLANTO/
    else c = d ~ /defined\(PROG_VOLANTO\)/ && d !~ /!defined\(PROG_VOLANTO\)/
    taken[depth] = c
    live[depth] = live[depth - 1] && c
    next
}

!live[depth] { next }

# A function ends at its closing brace in the first column, and its aliases with it.
/^}/ { aliases = 0; next }

{
    s = $0
    gsub(/"([^"\\]|\\.)*"/, "\"\"", s)
    gsub(/'([^'\\]|\\.)+'/, "' '", s)
    sub(/\/\/.*/, "", s)
    scan(s)
}

END {
    if (!rows) {
        printf("scripts/check-writers: %s: no writers table (no row whose first cell is a record in backticks)\n", map) > "/dev/stderr"
        exit 3
    }
    for (key in named) {
        split(key, part, SUBSEP)
        if (!(part[2] in seen))
            printf "%s:%d: %s's row names %s, no file of simulator/ or 2-hlutils/\n", map, named[key], part[1], part[2]
    }
    # Sight. Volanto's tree writes its records in each of these ways tens or
    # hundreds of times (++ and -- are rare, so they count with assignments),
    # allowed or not: a way the rule saw not once means one of its patterns
    # stopped matching after an edit, which would pass every tree in silence
    # from then on. A tree made for a test holds one of each too.
    for (k = 1; k <= ways; k++)
        if (!sighted[way[k]]) {
            printf("scripts/check-writers: saw no %s in %d files: has the rule gone blind?\n",
                   sight[way[k]], files_read - 1) > "/dev/stderr"
            blind = 1
        }
    if (blind) exit 3
}
