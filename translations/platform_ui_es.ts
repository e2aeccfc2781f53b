<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>DBDateEdit</name>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;Todos</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>N&amp;ão para todos</source>
        <translation>N&amp;o a todos</translation>
    </message>
    <message>
        <source>Sim para t&amp;odos</source>
        <translation>Sí a t&amp;odos</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>StoredFile</name>
    <message>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>No fue posible crear la carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>há cópias demais com este nome</source>
        <translation>hay demasiadas copias con este nombre</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; pode ser executado como um programa. Deseja abri-lo mesmo assim?</source>
        <translation>El archivo &quot;%1&quot; puede ejecutarse como un programa. ¿Desea abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible abrir el archivo &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>talix::ui::DBNavigator</name>
    <message>
        <source>Inserir registro</source>
        <translation>Insertar registro</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Eliminar registro</translation>
    </message>
</context>
</TS>
