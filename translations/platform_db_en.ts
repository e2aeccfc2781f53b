<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>talix::db::SqliteConnection</name>
    <message>
        <source>O banco de dados está ocupado com o trabalho de outra estação. Tente novamente.</source>
        <translation>The database is busy with another workstation&apos;s work. Try again.</translation>
    </message>
</context>
</TS>
