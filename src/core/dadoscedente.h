#pragma once
// The beneficiary data a boleto carries and cannot do without, checked before a barcode or a
// remittance is built: zeros in the place of a missing agency, account or beneficiary code, or an
// account stripped of its letters, make a boleto that no bank pays to this beneficiary.

#include "core/enums.h"

namespace tavro {

class TZuvoBoleto;
class TZuvoCedente;

// Refuses, before the barcode of the selected layout is built, missing beneficiary data that the
// barcode carries ("Agência não informada", ...) and an agency or account it carries holding
// anything but digits ("Conta: o valor 12A45 tem letras ...").
void ChecarDadosCedenteCodigoBarras(TZuvoBoleto& ABoleto);
// Refuses, before a remittance of the family `Layout` is written, what the layout requires of the
// beneficiary (`ChecarDadosObrigatorios`) and missing beneficiary data that its records carry,
// naming the columns of the record where the datum goes ("Agência não informada (posições 27 a 30
// do registro)"). Letters in the agency or account are refused by the records' own writer, which
// names the columns, or here for the layouts that write them in forms of their own.
void ChecarDadosCedenteRemessa(TZuvoBoleto& ABoleto, TZuvoLayoutRemessa Layout);
// Refuses a beneficiary whose kind of inscription contradicts its document (pFisica beside a
// CNPJ, pJuridica beside a CPF), as a kind set after the document leaves it: the records write
// the kind beside the document, and the bank rejects the pair. Asked by BOL_Cedente and by every
// remittance.
void ChecarInscricaoCedente(const TZuvoCedente& Cedente);

}  // namespace tavro
