# bash completion for pelorin-cli: its commands, each command's options, the port names and
# paths that `pelorin-cli ports` lists, and .mv4 files.

_pelorin_cli() {
    local cur prev words cword split
    _init_completion -s -n : || return

    local command= i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        send | ports | show | check | listen | learn | record)
            command=${words[i]}
            break
            ;;
        esac
    done
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W 'send ports show check listen learn record --help --version' -- "$cur"))
        return
    fi

    case $prev in
    -p | --port)
        # The names (COM1, ttyUSB0) and the paths of the ports this machine has.
        local ports
        ports=$("${words[0]}" ports 2>/dev/null | cut -f 1,2 | tr '\t' '\n')
        COMPREPLY=($(compgen -W "$ports" -- "$cur"))
        __ltrim_colon_completions "$cur"
        return
        ;;
    --frame-file | --capture-file | --record)
        _filedir
        return
        ;;
    --from | -o | --output)
        _filedir mv4
        return
        ;;
    -t | --timeout | -l | --line | -n | --frames | -s | --seconds | --frame)
        return # a value of the user's own
        ;;
    esac
    $split && return

    local options
    case $command in
    send) options='--port --default --timeout --quiet --force --record --help' ;;
    ports) options='--json --watch --help' ;;
    show) options='--default --json --help' ;;
    check) options='--default --frame --frame-file --json --help' ;;
    listen) options='--port --line --default --frames --seconds --json --help' ;;
    learn) options='--port --line --seconds --capture-file --default --from --output --json --force --help' ;;
    record) options='--port --json --help' ;;
    esac
    # ports and learn take no file of their own (learn's come after --capture-file and --from).
    if [[ $cur == -* || $command == ports || $command == learn ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ $command == record ]]; then
        _filedir # the record file
    else
        _filedir mv4
    fi
} &&
    complete -F _pelorin_cli pelorin-cli
