[
  {"time": 5, "timeInterval": 1.5, "monsterId": 3, "monsterType": 1, "monsterLevel": 15, "monsterGrade": 1, "count": 3, "path": ["2_3_1"]},
  {"time": 16, "timeInterval": 1.5, "monsterId": 14, "monsterType": 1, "monsterLevel": 15, "monsterGrade": 1, "count": 3, "path": ["2_3_2"]},
  {"time": 23, "timeInterval": 1.5, "monsterId": 33, "monsterType": 1, "monsterLevel": 15, "monsterGrade": 1, "count": 1, "path": ["2_3_1", "2_3_2", "2_3_3", "2_3_4"]},
  {"time": 27, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 15, "monsterGrade": 1, "count": 4, "path": ["2_3_a", "2_3_b", "2_3_c"]},
  {"time": 38, "timeInterval": 1.5, "monsterId": 3, "monsterType": 1, "monsterLevel": 15, "monsterGrade": 1, "count": 4, "path": ["2_3_1", "2_3_2", "2_3_3", "2_3_4"]},
  {"time": 49, "timeInterval": 1.5, "monsterId": 14, "monsterType": 1, "monsterLevel": 15, "monsterGrade": 1, "count": 5, "path": ["2_3_1", "2_3_2", "2_3_3", "2_3_4"]},
  {"time": 56, "timeInterval": 1.5, "monsterId": 31, "monsterType": 1, "monsterLevel": 15, "monsterGrade": 1, "count": 1, "path": ["2_3_1", "2_3_2", "2_3_3", "2_3_4"]},
  {"time": 60, "timeInterval": 1.5, "monsterId": 6, "monsterType": 1, "monsterLevel": 15, "monsterGrade": 1, "count": 5, "path": ["2_3_a", "2_3_b", "2_3_c"]}
]
