#!/bin/sh
# Fails on an include that points up the layers of src/: each folder may include only the
# folders below it. Run from src/.
status=0
allowed() {
    case "$1" in
        model) echo "model" ;;
        pairing|rounds|catalog) echo "model $1" ;;
        standings) echo "model rounds standings" ;;
        tournament) echo "model pairing rounds standings catalog tournament" ;;
        reports) echo "model pairing rounds standings catalog tournament reports" ;;
        hall) echo "model pairing rounds standings catalog tournament reports hall" ;;
        app) echo "model pairing rounds standings catalog tournament reports hall app" ;;
        cli) echo "model pairing rounds standings catalog tournament reports hall cli" ;;
    esac
}
for folder in */; do
    folder=${folder%/}
    permitted=$(allowed "$folder")
    [ -n "$permitted" ] || { echo "unknown folder src/$folder: give it its place in tests/layers.sh"; status=1; continue; }
    for target in $(grep -rhoE '#include "[a-z]+/' "$folder" | sed -E 's/#include "([a-z]+)\//\1/' | sort -u); do
        case " $permitted " in
            *" $target "*) ;;
            *) grep -rnE "#include \"$target/" "$folder" | sed 's/^/upward include: src\//'; status=1 ;;
        esac
    done
done
exit $status
