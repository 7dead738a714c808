#!/usr/bin/env bash
# Refuses the await forms that g++ 12 (the Release build's compiler)
# mishandles, in the sources under the given folders (default: src):
#   - a lambda with captures written inside a co_await expression: such a
#     temporary is destroyed twice once the await has suspended, so owning
#     captures (a shared_ptr, a Ref, a string) are freed twice;
#   - an await in a condition (if, while, for, switch, after ?, && or ||)
#     whose call takes the result of another call, a braced value or a
#     lambda: once the await has suspended, the waiting frame is resumed
#     after it was freed (std::move and std::forward pass);
#   - a member coroutine of this object awaited straight from a qualified
#     call, `co_await Base::Op(...)`: the house rule takes it through a named
#     local first (`auto task = Base::Op(); co_await task;`).
# A qualified call is a member coroutine when the header named after its class
# (one class per header, anywhere under src/) declares that name as a task
# without `static`; static functions, namespaces and calls on another object
# (`Q::Instance().Op()`) pass. Comments and string literals are not read.
# Prints one line per await found ("file:line: ...") and exits 1 when any.
#   scripts/check-coroutines.sh [DIR...]
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- src
files=$(find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
[ -n "$files" ] || exit 0
# shellcheck disable=SC2086
perl -e '
use strict;
use warnings;

# Class name => its header, for the member-or-static question.
my %header;
for my $file (@ARGV) {
    $header{$1} = $file if $file =~ m{(?:^|/)(\w+)\.h$};
}
my %read;
sub Text {
    my ($file) = @_;
    return $read{$file} //= do {
        open my $fh, "<", $file or die "check-coroutines: cannot read $file\n";
        local $/;
        my $src = <$fh>;
        close $fh;
        # Comments and literals become blanks; line breaks stay.
        $src =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27}{
            (my $k = $&) =~ s/[^\n]/ /g; $k }gse;
        $src;
    };
}
sub IsMemberCoroutine {
    my ($class, $name) = @_;
    my $file = $header{$class} or return 0;
    for my $declaration (Text($file) =~ /([^;{}]*\b\Q$name\E\s*\()/g) {
        return 1 if $declaration =~ /\bTask\b/ && $declaration !~ /\bstatic\b/;
    }
    return 0;
}
# Whether the await at $at is evaluated in a condition: the bracket that
# encloses it follows if, while, for or switch, or a ?, && or || comes before
# it in its own expression.
sub InCondition {
    my ($src, $at) = @_;
    my $depth = 0;
    for (my $i = $at - 1; $i >= 0; $i--) {
        my $c = substr($src, $i, 1);
        if ($c =~ /[)}\]]/) { $depth++; next }
        if ($c =~ /[({\[]/) {
            if ($depth-- == 0) {
                return 1 if $c eq "(" && substr($src, 0, $i) =~ /\b(?:if|while|for|switch)\s*$/;
                return 0 if $c ne "(";
                $depth = 0;
            }
            next;
        }
        return 0 if $depth == 0 && ($c eq ";" || $c eq ",");
        return 1 if $depth == 0 && ($c eq "?" || substr($src, $i - 1, 2) =~ /^(?:&&|\|\|)$/);
    }
    return 0;
}
# The argument list of the call an expression starts with, or undef.
sub Arguments {
    my ($expression) = @_;
    $expression =~ /^[\s!*]*[\w:.>\-]+\s*\(/ or return undef;
    my ($depth, $from) = (0, $+[0]);
    for (my $i = $from; $i < length $expression; $i++) {
        my $c = substr($expression, $i, 1);
        if ($c =~ /[({\[]/) { $depth++ }
        elsif ($c =~ /[)}\]]/) { return substr($expression, $from, $i - $from) if --$depth < 0 }
    }
    return substr($expression, $from);
}
sub LineOf {
    my ($src, $at) = @_;
    return 1 + (substr($src, 0, $at) =~ tr/\n//);
}

my $found = 0;
for my $file (@ARGV) {
    my $src = Text($file);
    my @awaits;
    while ($src =~ /\bco_await\b/g) {
        push @awaits, pos($src);
    }
    for my $start (@awaits) {
        # The awaited expression: up to the end of its statement, or to the
        # bracket that closes one opened before it (a condition, a call).
        my ($depth, $end) = (0, $start);
        for (; $end < length $src; $end++) {
            my $c = substr($src, $end, 1);
            if ($c =~ /[({\[]/) { $depth++ }
            elsif ($c =~ /[)}\]]/) { last if --$depth < 0 }
            elsif ($c eq ";" && $depth == 0) { last }
        }
        my $expression = substr($src, $start, $end - $start);
        my $line = LineOf($src, $start);
        # A lambda introducer with captures: "[...]" before "(", "{",
        # "mutable" or "->", where no name, ")" or "]" before it makes it a
        # subscript.
        while ($expression =~ /\[\s*([^\[\]\s][^\[\]]*?)\s*\]\s*(?:\(|\{|mutable\b|->)/g) {
            my $capture = $1;
            my $before = substr($expression, 0, $-[0]);
            next if $before =~ /[\w)\]]\s*$/;
            $capture =~ s/\s+/ /g;
            print "$file:$line: a lambda capturing [$capture] inside a co_await expression; "
                . "make the lambda (or the task) a named local first\n";
            $found++;
            last;
        }
        my $arguments = InCondition($src, $start - length("co_await")) ? Arguments($expression)
                                                                       : undef;
        if (defined $arguments) {
            (my $plain = $arguments) =~ s/\bstd::(?:move|forward\s*<[^<>]*>)\s*\(//g;
            if ($plain =~ /\w\s*(?:<[^<>]*>\s*)?\(|[{\[]/) {
                (my $call = substr($expression, 0, index($expression, "("))) =~ s/^\s+//;
                print "$file:$line: co_await $call(...) in a condition takes a temporary "
                    . "argument; name the task first\n";
                $found++;
            }
        }
        if ($expression =~ /^\s*((?:\w+::)+)(\w+)\s*\(/) {
            my ($qualifier, $name) = ($1, $2);
            $qualifier =~ s/::$//;
            my $class = (split /::/, $qualifier)[-1];
            if (IsMemberCoroutine($class, $name)) {
                print "$file:$line: co_await $qualifier" . "::$name(...) awaits a member coroutine "
                    . "straight from the call; name the task first "
                    . "(auto task = $qualifier" . "::$name(...); co_await task;)\n";
                $found++;
            }
        }
    }
}
if ($found) {
    print "check-coroutines: $found await(s) g++ 12 mishandles\n";
    exit 1;
}
' $files
