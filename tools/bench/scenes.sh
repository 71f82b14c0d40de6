# The scenes the benchmark times, as playtest scripts; sourced by tools/bench/run and tools/hotcode/run.
# The callers set `steps`.

# The heaviest levels by objects once every partition stands (`build`'s activeObjects): Introspection 30,
# the mirror world's course 1; and the last flight.
introspection=${BENCH_INTROSPECTION:-30}
illusion=${BENCH_ILLUSION:-1}
freedom=${BENCH_FREEDOM:-10}

# The script that takes a fresh game to SCENE (hub, fountains, introspection, illusion, freedom) and then
# times `steps` of it with `bench`.
scene_script() {
    case $1 in
        hub) printf 'pref FirstTimePlay 0\nhub\nwait 3\nbench %d\n' "$steps" ;;
        fountains)
            printf 'pref FirstTimePlay 0\nhub\nput 88 0 89.5\nstep 2\nstick 0 1\nwait 1\nstick off\n'
            printf 'until gameState 13 20\nwait 4\nbench %d\n' "$steps" ;;
        introspection)
            # The tutorials done and the level open; the build is timed again once she is in the level.
            printf 'pref FirstTimePlay 0\npref VaveroRoZavizadedovozTutorialProgressId 26\npref IntrospectionLevel%d 0\n' \
                "$introspection"
            printf 'hub\nenter introspection %d\nbuild introspection %d\nwait 1\nbench %d\nloads\n' \
                "$introspection" "$introspection" "$steps" ;;
        illusion)
            printf 'pref FirstTimePlay 0\npref ZevoraDuVuzovoroState 1\npref ZevoraDuVuzovoroTutorialProgressId 16\n'
            printf 'pref IllusionLevel%d 0\nhub\nenter illusion %d\nbuild illusion %d\nwait 1\nbench %d\nloads\n' \
                "$illusion" "$illusion" "$illusion" "$steps" ;;
        freedom)
            # The last flight opens once the nine before it are done and she has grown enough.
            printf 'pref FirstTimePlay 0\npref MirrorOfFreedomState 1\npref MirrorOfFreedomTutorialProgressId 11\n'
            for ((l = 1; l < freedom; ++l)); do printf 'pref FreedomLevel%d 1\n' "$l"; done
            printf 'pref FreedomLevel%d 0\npref CharacterLevel 25\nhub\nenter freedom %d\nwait 20\nbench %d\n' \
                "$freedom" "$freedom" "$steps" ;;
    esac
}

