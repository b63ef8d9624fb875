# The medians the start-up benches print, sourced by them.

# The median of a column of numbers, printed with the format given (default %.1f).
median() { sort -n | awk -v f="${1:-%.1f}" '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf f, m }'; }
# The median of column C of FILE, each value divided by D: coluna FILE C D.
coluna() { awk -v c="$2" -v d="$3" '{ print $c / d }' "$1" | median; }
