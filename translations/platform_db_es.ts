<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>talix::db::SqliteConnection</name>
    <message>
        <source>O banco de dados está ocupado com o trabalho de outra estação. Tente novamente.</source>
        <translation>La base de datos está ocupada con el trabajo de otra estación. Inténtelo de nuevo.</translation>
    </message>
</context>
</TS>
